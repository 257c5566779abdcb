// qorble_artgen --assets DIR --sources DIR --out DIR [--stamp FILE]
// Draws every picture the client can ask for (PictureList.h) into DIR, laid out as assets/,
// in the style of STYLE.md. A file whose bytes would not change is left alone, so a build that
// changed nothing touches nothing; the stamp is written last.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Painter.h"
#include "PictureList.h"

namespace fs = std::filesystem;

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// True when the file was written (it did not hold these bytes).
bool writeIfChanged(const fs::path& path, const std::string& bytes) {
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return false;
        }
    }
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::rename(temporary, path);
    return true;
}

int usage() {
    std::fputs("usage: qorble_artgen --assets DIR --sources DIR --out DIR [--stamp FILE]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qorble::art::Inputs inputs;
    std::string out, stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--assets") inputs.assets = argv[i + 1];
        else if (arg == "--sources") inputs.sources = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
        else if (arg == "--stamp") stamp = argv[i + 1];
        else return usage();
    }
    if (argc % 2 == 0 || inputs.assets.empty() || out.empty()) return usage();
    if (inputs.assets.back() != '/') inputs.assets += '/';
    if (inputs.sources.empty()) inputs.sources = ".";

    const std::vector<qorble::art::Want> wants = qorble::art::collectPictures(inputs);
    std::atomic<std::size_t> next{0}, written{0}, failed{0};
    auto work = [&] {
        for (std::size_t i = next++; i < wants.size(); i = next++) {
            cairo_surface_t* surface = qorble::art::paint(wants[i]);
            std::string bytes;
            if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) !=
                CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "qorble_artgen: cannot encode %s\n", wants[i].file.c_str());
                ++failed;
            } else if (writeIfChanged(fs::path(out) / wants[i].file, bytes)) {
                ++written;
            }
            cairo_surface_destroy(surface);
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    // Cairo's and fontconfig's caches live to the end of the process: let go of them so that a
    // sanitized build's leak check sees only our own memory.
    cairo_debug_reset_static_data();
    FcFini();
    if (failed) return 1;

    // The list of what was made, for the tests and for people. What an earlier run made and
    // this one does not goes (the folder is shared with the battle generator: only ours).
    std::string list;
    std::set<std::string> made;
    for (const auto& want : wants) list += want.file + "\n", made.insert(want.file);
    const fs::path listFile = fs::path(out) / "pictures.txt";
    {
        std::ifstream old(listFile);
        std::string file;
        while (std::getline(old, file))
            if (!file.empty() && !made.count(file) &&
                fs::path(file).is_relative() && file.find("..") == std::string::npos)
                fs::remove(fs::path(out) / file);
    }
    writeIfChanged(listFile, list);
    std::printf("qorble_artgen: %zu pictures, %zu written\n", wants.size(), written.load());
    if (!stamp.empty()) {
        fs::create_directories(fs::path(stamp).parent_path());
        std::ofstream(stamp, std::ios::trunc) << wants.size() << "\n";
    }
    return 0;
}
