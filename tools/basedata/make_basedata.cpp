// Writes the shipped configuration tables: one table module per table and the list file, from
// the rows in tables.json ({"tables": [{"name": ..., "rows": [...]}, ...]}), with the writer the
// client itself uses. The list names each table with the MD5 of its module text, in upper-case
// hexadecimal, as the server's digests are written.
//
//   make_basedata tools/basedata/tables.json assets/src/basedata

#include <openssl/evp.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/cache/TableModule.h"
#include "platform/Json.h"

namespace {

std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02X", digest[i]);
        hex += byte;
    }
    return hex;
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_basedata TABLES_JSON OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream json;
    json << in.rdbuf();
    std::string error;
    auto document = platform::tryParseJson(json.str(), &error);
    if (!document) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    const std::string folder = std::string(argv[2]) + "/";
    platform::Value list = platform::Value::table();
    for (const platform::Value& table : document->get("tables").asTable()->array()) {
        const std::string name(table.get("name").textView());
        platform::Value map = platform::Value::table();
        if (const auto rows = table.get("rows").asTable()) {
            for (const platform::Value& row : rows->array()) map.set(row.get("id").toText(), row);
        }
        const std::string text = qorble::writeTableModule(map, name);
        if (!writeFile(folder + name + ".lua", text)) {
            std::cerr << "cannot write " << folder << name << ".lua\n";
            return 1;
        }
        list.set(name, md5Hex(text));
    }
    if (!writeFile(folder + "list.lua", qorble::writeTableModule(list))) return 1;
    std::cout << list.asTable()->size() << " tables written to " << folder << "\n";
    return 0;
}
