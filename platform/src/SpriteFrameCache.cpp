/*
 * Loads sprite sheets and files their frames by name. A load resolves the sheet's path, stops if
 * all its names are still filed, and otherwise takes the parsed sheet from a process-wide cache or
 * from the file, fetches the texture and adds the frames. frames_ answers lookups, while sheets_
 * keeps what each loaded sheet contains, for completeness checks and removal. The keys of frames_
 * are views, so each entry also holds the owner of its name's text.
 */
#include "platform/SpriteFrameCache.h"

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>
#include <utility>

#include "DocumentReader.h"
#include "ReadCache.h"
#include "ResourcePaths.h"
#include "platform/FileUtils.h"
#include "platform/ResourceError.h"
#include "platform/TextureCache.h"

namespace platform {

namespace detail {

struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    // Stays at its default when the sheet gives no sourceSize; SpriteFrame then uses the rect's
    // size.
    Size originalSize;
};

// Shared as const once parsed: keys in frames_ view the names stored here, so changing or moving
// the frames would leave those keys dangling.
struct ReadSheet {
    std::string texturePath;
    std::vector<ParsedFrame> frames;
};

}  // namespace detail

namespace {

using detail::ParsedFrame;

std::shared_ptr<SpriteFrameCache>& sharedCache() {
    static std::shared_ptr<SpriteFrameCache> cache;
    return cache;
}

// "a/b.plist" -> "a/b.png"; a name without an extension gets ".png" added.
std::string defaultTextureFor(const std::string& sheetPath) {
    const std::size_t slash = sheetPath.find_last_of('/');
    const std::size_t dot = sheetPath.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension and becomes
    // "a.b/c.png".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? sheetPath.substr(0, dot) : sheetPath) + ".png";
}

// Reads a sheet's text: its frames, and the texture they are cut from.
std::string parseSheet(std::string_view sheet, const std::string& fullPath,
                       const std::string& text, const std::string* textureFile,
                       std::vector<ParsedFrame>& parsed) {
    const detail::DocumentReader reader{std::string(sheet)};
    const Value document = reader.parseObject(text);

    std::string texturePath;
    // The caller's texture comes first and is passed on as given; next is the one named in the
    // sheet, joined to the sheet's folder; last is the sheet's own path with ".png".
    if (textureFile != nullptr) {
        texturePath = *textureFile;
    } else if (const std::string named = reader.optionalText(document, "texture", "");
               !named.empty()) {
        if (!FileUtils::isSafeRelativeName(named)) {
            reader.fail("texture", "must be a name inside the sheet's folder");
        }
        texturePath = detail::folderOf(fullPath) + named;
    } else {
        texturePath = defaultTextureFor(fullPath);
    }

    std::unordered_set<std::string> seen;
    const std::vector<Value> frames = reader.list(document, "frames", "", true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Value& item = frames[i];
        const std::string where = detail::DocumentReader::index("frames", i);
        reader.requireObject(item, where);
        ParsedFrame frame;
        frame.name = reader.requiredText(item, "name", where);
        // Frames are filed by name alone, so a repeated name within one sheet is refused instead
        // of one frame hiding the other.
        if (!seen.insert(frame.name).second)
            reader.fail(where, "a second frame '" + frame.name + "'");
        // The rect is required, while offset and sourceSize below may be left out and then keep
        // their defaults.
        const auto rect = reader.numbers(item, "rect", where, 4, 0);
        if (!rect) reader.fail(detail::DocumentReader::at(where, "rect"), "missing");
        frame.rect = Rect((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
        frame.rotated = reader.optionalBool(item, "rotated", where, false);
        if (const auto offset = reader.numbers(item, "offset", where, 2, -1e7)) {
            frame.offset = Vec2((*offset)[0], (*offset)[1]);
        }
        if (const auto source = reader.numbers(item, "sourceSize", where, 2, 0)) {
            frame.originalSize = Size((*source)[0], (*source)[1]);
        }
        parsed.push_back(std::move(frame));
    }

    return texturePath;
}

// Shared, not copied: a battle's effects load the same sheets of a hundred frames and more.
detail::ReadCache<std::shared_ptr<const detail::ReadSheet>>& readSheets() {
    static detail::ReadCache<std::shared_ptr<const detail::ReadSheet>> sheets;
    return sheets;
}

std::string readSheetKey(const std::string& fullPath, const std::string* textureFile) {
    // The parsed result includes the texture path, so the same sheet read with another texture
    // needs its own entry.
    return textureFile ? fullPath + '\n' + *textureFile : fullPath;
}

// The sheet's text read, or recalled from an earlier read while the file holds the same text.
std::shared_ptr<const detail::ReadSheet> readSheet(const FileUtils& files, std::string_view sheet,
                                                   const std::string& fullPath,
                                                   const std::string* textureFile) {
    const std::string key = readSheetKey(fullPath, textureFile);
    // The comparison runs while the read cache holds its mutex, so it must not call back into
    // readSheets().
    if (auto known = readSheets().recallIf(
            key, [&](std::string_view text) { return files.fileHolds(fullPath, text); }))
        return std::move(*known);
    std::optional<std::string> text = files.getStringFromFile(fullPath);
    if (!text) detail::DocumentReader{std::string(sheet)}.fail("", "sprite sheet unreadable");
    auto read = std::make_shared<detail::ReadSheet>();
    read->texturePath = parseSheet(sheet, fullPath, *text, textureFile, read->frames);
    std::shared_ptr<const detail::ReadSheet> made = std::move(read);
    // A parse that throws does not get this far, so a bad sheet is not remembered. The text is
    // moved only now because parsing needed it.
    readSheets().remember(key, std::move(*text), made);
    return made;
}

}  // namespace

SpriteFrameCache::SpriteFrameCache(FileUtils& files, std::shared_ptr<TextureCache> textures)
    : files_(files), textures_(std::move(textures)) {}

const std::shared_ptr<SpriteFrameCache>& SpriteFrameCache::sharedHandle() {
    auto& cache = sharedCache();
    // Built on first use, and again on the first use after resetShared.
    if (!cache) {
        cache =
            std::make_shared<SpriteFrameCache>(FileUtils::shared(), TextureCache::sharedHandle());
    }
    return cache;
}

SpriteFrameCache& SpriteFrameCache::shared() { return *sharedHandle(); }

// Lets go of this handle only. Whoever holds a copy of it keeps the old cache, but a plain
// reference from shared() does not keep it alive.
void SpriteFrameCache::resetShared() { sharedCache().reset(); }

bool SpriteFrameCache::isComplete(const std::string& key) const {
    auto sheet = sheets_.find(key);
    if (sheet == sheets_.end()) return false;
    // Checks that each name is filed, not which sheet filed it: a frame taken over by another
    // sheet still counts as present. A loaded sheet without frames is complete.
    for (const ParsedFrame& frame : sheet->second->frames) {
        if (!frames_.contains(frame.name)) return false;
    }
    return true;
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet) {
    loadSheet(sheet, nullptr);
}

void SpriteFrameCache::addSpriteFramesWithFile(std::string_view sheet,
                                               std::string_view textureFile) {
    const std::string texture(textureFile);
    loadSheet(sheet, &texture);
}

void SpriteFrameCache::loadSheet(std::string_view sheet, const std::string* textureFile) {
    const std::string fullPath = detail::resourcePath(files_, sheet);
    if (fullPath.empty()) throw ResourceError(std::string(sheet), "sprite sheet not found");
    // Returns before the file or textureFile is looked at, so asking for a complete sheet with a
    // different texture changes nothing.
    if (isComplete(fullPath)) return;

    std::shared_ptr<const detail::ReadSheet> read = readSheet(files_, sheet, fullPath, textureFile);

    // Everything read: only now does the cache change.
    // A first load takes over the names it shares with other sheets; a reload only fills the
    // gaps, so it takes nothing back from a sheet loaded after it.
    const bool reload = sheets_.contains(fullPath);
    // Fetched before the loop, so if this throws, no frame has been replaced yet.
    const std::shared_ptr<Texture2D> texture = textures_->addImage(read->texturePath);
    // One copy of the sheet's key for all its frames.
    const auto sheetKey = std::make_shared<const std::string>(fullPath);
    for (const ParsedFrame& frame : read->frames) {
        auto existing = frames_.find(frame.name);
        const bool missing = existing == frames_.end();
        // Say sheets A and B both have "x" and B was loaded second, so B holds it. If A's "y" is
        // then removed and A is loaded again, "y" is added and "x" stays with B.
        if (missing || (!reload && !existing->second.from(fullPath))) {
            Entry entry{std::make_shared<SpriteFrame>(texture, frame.rect, frame.rotated,
                                                      frame.offset, frame.originalSize),
                        sheetKey, read};
            // The name it is filed under may view the text of the entry it replaces.
            if (!missing) frames_.erase(existing);
            // The key views the name inside read, which the entry holds, so the text lives as long
            // as the entry.
            frames_.emplace(std::string_view(frame.name), std::move(entry));
        }
    }
    // Replaces any earlier parse of this sheet; entries made from that parse still hold it, so
    // their keys remain valid.
    sheets_[fullPath] = std::move(read);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(std::string_view sheet) const {
    // For a file that is not found the key is the name as given, so the answer comes from the
    // lookup and nothing is thrown.
    return isComplete(detail::resourceKey(files_, sheet));
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    if (!frame) return;
    // The caller's string may go away, so the entry gets its own copy for the key to view.
    auto own = std::make_shared<const std::string>(name);
    // Erased rather than assigned over: the old key views text owned by the old entry, which
    // assignment would release.
    if (auto found = frames_.find(*own); found != frames_.end()) frames_.erase(found);
    // Taken before own is moved into the entry; moving the pointer leaves the string where it is.
    const std::string_view key(*own);
    frames_.emplace(key, Entry{std::move(frame), {}, std::move(own)});
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(std::string_view name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame;
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    // The sheet stays in sheets_ but is now incomplete, so its next load puts the frame back.
    if (auto found = frames_.find(name); found != frames_.end()) frames_.erase(found);
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view sheet) {
    auto found = sheets_.find(detail::resourceKey(files_, sheet));
    if (found == sheets_.end()) return;
    for (const ParsedFrame& parsed : found->second->frames) {
        auto frame = frames_.find(parsed.name);
        // Names since taken over by another sheet, or by addSpriteFrame, are left alone.
        if (frame != frames_.end() && frame->second.from(found->first)) frames_.erase(frame);
    }
    // Last, because the loop reads both the frame list and the key stored in this entry.
    sheets_.erase(found);
}

std::size_t SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 means that only the cache holds the frame. Its sheet stays listed, and loading
    // it again fills the gaps.
    return std::erase_if(frames_,
                         [](const auto& entry) { return entry.second.frame.use_count() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    // Frames already handed out live on with their holders. The parsed sheets stay in
    // readSheets(), so loading an unchanged file again can skip the parsing.
    frames_.clear();
    sheets_.clear();
}

}  // namespace platform
