#pragma once

// Reads the fields of one object of a layout file (a node, a timeline track, ...) for the
// layout loader and for the node types registered with it. Every accessor checks the field's
// kind and throws LayoutError naming the layout, where the object is and the field; each field
// read counts as known, and finish() refuses an object with fields that nothing read (a
// misspelt field fails loudly instead of being lost).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Value.h"

namespace platform::ui {

class LayoutNodeReader {
  public:
    // `layout` is the layout's name, `file` its file; `path` names the object in messages
    // ("root/Panel_1/btn_ok", "timeline/tracks[2]").
    LayoutNodeReader(std::string layout, std::string file, std::string path, const Table& object);
    // The layout's name and file, shared by the readers of one layout's objects.
    struct Origin {
        std::string layout;
        std::string file;
    };
    LayoutNodeReader(std::shared_ptr<const Origin> origin, std::string path, const Table& object);
    // Made where it is read (nested() hands one out in place); its inline list is not copied.
    LayoutNodeReader(const LayoutNodeReader&) = delete;
    LayoutNodeReader& operator=(const LayoutNodeReader&) = delete;
    // A reader of an object held by this one, at path() + "/" + `where`.
    LayoutNodeReader nested(std::string_view where, const Table& object) const;

    const std::string& layout() const { return origin_->layout; }
    const std::string& file() const { return origin_->file; }
    const std::string& path() const { return path_; }

    bool has(std::string_view key) const;
    // The raw field (nil when absent), marked as read.
    Value raw(std::string_view key);

    // Nothing when the field is absent; a field of another kind throws.
    std::optional<double> number(std::string_view key);
    std::optional<int> integer(std::string_view key, int min, int max);
    std::optional<std::string> text(std::string_view key);
    std::optional<bool> flag(std::string_view key);
    // [x, y]
    std::optional<Vec2> vec2(std::string_view key);
    // [width, height], neither negative
    std::optional<Size> size(std::string_view key);
    // [x, y, width, height]
    std::optional<Rect> rect(std::string_view key);
    // [r, g, b], each 0-255
    std::optional<Color3B> color3(std::string_view key);
    // [r, g, b] or [r, g, b, a]; the alpha defaults to 255
    std::optional<Color4B> color4(std::string_view key);
    // One of the given names; the index of the one found.
    std::optional<std::size_t> choice(std::string_view key,
                                      const std::vector<std::string_view>& names);
    // A table (object) field.
    std::optional<TablePtr> object(std::string_view key);
    // A list of objects: calls `visit` with a reader of each, in order ("key[1]", ...). An
    // absent field visits nothing. Returns how many it visited.
    std::size_t forEachObject(std::string_view key,
                              const std::function<void(LayoutNodeReader& item)>& visit);

    // Throws LayoutError with the file, the node's path and the message.
    [[noreturn]] void fail(std::string_view message) const;
    // Throws when the node has a field nothing has read.
    void finish() const;

  private:
    // One entry of the object, in its iteration order, and whether something has read it.
    // No member initialisers: the unused places of the inline list are never written.
    struct Field {
        std::string_view name;  // a text key's own text (empty for a number key)
        const Value* value;
        double number;  // a number key
        bool isText;
        bool read;
    };
    // Objects hold a few dozen fields at most: kept in place, the fields are found by a walk
    // over their names, without a key made or hashed per question.
    static constexpr std::size_t kInlineFields = 24;

    // A list of at most four numbers, in place.
    struct Numbers {
        std::array<double, 4> values;
        std::size_t count = 0;
        bool empty() const { return count == 0; }
        std::size_t size() const { return count; }
        double operator[](std::size_t i) const { return values[i]; }
        const double* begin() const { return values.data(); }
        const double* end() const { return values.data() + count; }
    };
    Numbers numbers(std::string_view key, std::size_t count, std::size_t optional);
    // The field's value marked as read; null when absent. Valid while the object lives.
    const Value* read(std::string_view key);
    void index();
    Field* fields() { return spilled_.empty() ? inline_.data() : spilled_.data(); }
    const Field* fields() const { return spilled_.empty() ? inline_.data() : spilled_.data(); }
    const Field* findText(std::string_view key) const;

    std::shared_ptr<const Origin> origin_;
    std::string path_;
    const Table& node_;
    std::size_t count_ = 0;
    bool numberKeys_ = false;
    std::uint64_t names_ = 0;  // nameBit() of every text key
    std::array<Field, kInlineFields> inline_;
    std::vector<Field> spilled_;
};

}  // namespace platform::ui
