/*
 * Points the shared file utilities at folders below a temporary root, starts table reading on
 * them, and puts the old paths back at the end. The constructor saves and replaces the paths and
 * then calls start(), which restart() repeats for a new runtime. Shipped tables and lists are
 * written as modules below the shipped folder, while the text of a zipped copy comes from zipTexts
 * through the readZip hook that start() installs.
 */
#include "support/TableFixture.h"

#include <fstream>
#include <sstream>

#include "app/Entry.h"
#include "app/cache/TableModule.h"
#include "app/utils/Print.h"
#include "platform/FileUtils.h"

namespace qorble::test {

namespace fs = std::filesystem;

TableFixture::TableFixture() {
    fs::create_directories(shippedSrc());
    fs::create_directories(writable());
    auto& files = platform::FileUtils::shared();
    // Read before the setters below run, because the destructor restores from these three members.
    savedSearchPaths_ = files.searchPaths();
    savedWritablePath_ = files.writablePath();
    savedResourceRoot_ = files.defaultResourceRoot();
    files.setSearchPaths({});
    files.setDefaultResourceRoot(root_ / "shipped/");
    files.setWritablePath(engineWritable());
    // Has to follow setSearchPaths({}), which would otherwise drop the folders added here.
    Entry::addStartupSearchPaths(files, writable());
    start();
}

void TableFixture::restart() {
    Runtime::restart();
    start();
}

void TableFixture::start() {
    setLocalStoragePath(writable());
    setPrintSink([this](std::string_view line) { lines.emplace_back(line); });
    TableSources& sources = tableSources();
    sources.readZip = [this](const std::string& path, const std::string& password) -> std::string {
        // The password is compared when a zip is read, not when the hook is installed. Both
        // failures come back as text beginning with '-', not as an exception.
        if (password != tableSources().zipPassword) return "-wrong password";
        auto found = zipTexts.find(path);
        return found == zipTexts.end() ? "-no such entry" : found->second;
    };
}

TableFixture::~TableFixture() {
    auto& files = platform::FileUtils::shared();
    // The paths are put back before the members go, so the file utilities no longer name root_
    // when its folder is removed.
    files.setDefaultResourceRoot(savedResourceRoot_);
    files.setSearchPaths(savedSearchPaths_);
    files.setWritablePath(savedWritablePath_);
}

void TableFixture::writeFile(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string TableFixture::readFile(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TableFixture::shipTable(const std::string& name, const platform::Value& map) {
    writeFile(shippedSrc() + "basedata/" + name + ".lua", writeTableModule(map, name));
}

void TableFixture::shipList(const std::map<std::string, std::string>& digests) {
    platform::Value list = platform::Value::table();
    for (const auto& [name, digest] : digests) list.set(name, digest);
    writeFile(shippedSrc() + "basedata/list.lua", writeTableModule(list));
}

void TableFixture::shipZippedCopy(const std::string& name, const std::string& text) {
    // The file holds just a marker. For the name "Item" the reader is asked for
    // "basedata/Item.luad" and answers from zipTexts.
    writeFile(shippedSrc() + "basedata/" + name + ".luad", "zip");
    zipTexts["basedata/" + name + ".luad"] = text;
}

bool TableFixture::printed(const std::string& line) const {
    for (const auto& l : lines) {
        if (l == line) return true;
    }
    return false;
}

platform::Value row(int id,
                    std::initializer_list<std::pair<platform::Key, platform::Value>> fields) {
    platform::Value r = platform::Value::record(fields);
    // Set after the fields, so the id argument wins over an "id" among them.
    r.set("id", id);
    return r;
}

platform::Value tableOf(std::initializer_list<platform::Value> rows) {
    platform::Value t = platform::Value::table();
    for (const auto& r : rows) t.set(r.get("id").toText(), r);
    return t;
}

}  // namespace qorble::test
