// The node types a layout file can hold, and the fields of each beyond the common ones (see
// LayoutFormat.md).

#include <functional>
#include <map>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/PageView.h"
#include "platform/ui/ProgressTimer.h"
#include "platform/ui/Scale9Sprite.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "platform/ui/TextField.h"

namespace platform::ui {

namespace {

using Types = std::map<std::string, LayoutNodeType, std::less<>>;

// A picture field: "#name" is a frame when the frame lookup knows it, otherwise the file.
struct PictureRef {
    // For a "#name" field this holds the name without the '#', also when no such frame is known
    // and kind stays Local.
    std::string name;
    TextureResType kind = TextureResType::Local;
};

// Returns nullopt only when the reader gives no text for key, and callers then skip the setter so
// the widget keeps what it has. An empty string still yields a reference with an empty name and
// kind Local, so the setter does run.
std::optional<PictureRef> picture(LayoutNodeReader& r, std::string_view key) {
    auto name = r.text(key);
    if (!name) return std::nullopt;
    if (!name->empty() && name->front() == '#') {
        PictureRef ref{name->substr(1)};
        // The lookup runs while the layout is being read, so a frame has to be known by then to be
        // chosen. "#ok.png" becomes {"ok.png", Plist} if the frame is found and {"ok.png", Local}
        // if not. A lone "#" leaves an empty name, for which frame() finds nothing, so it stays
        // Local.
        if (PictureSource::frame(ref.name)) ref.kind = TextureResType::Plist;
        return ref;
    }
    return PictureRef{*name};
}

// Builds the table entry for one node type from a single T, so that make and configure agree on
// the class. T is named explicitly at each call, which lets a lambda, or a reader written for a
// base class such as readPanel for PageView, convert to the std::function parameter.
template <class T>
void add(Types& types, const std::string& name,
         std::function<void(T&, LayoutNodeReader&)> configure = nullptr) {
    LayoutNodeType type;
    type.make = [](LayoutNodeReader&) { return std::make_shared<T>(); };
    if (configure) {
        // Set only when a reader was passed; a type with no fields of its own leaves configure as
        // LayoutNodeType initialises it. The reader is captured by value because the entry
        // outlives this call.
        type.configure = [configure](Node& node, LayoutNodeReader& r) {
            configure(dynamic_cast<T&>(node), r);
        };
    }
    // Assignment replaces an entry that already has this name, so the last registration wins.
    types[name] = std::move(type);
}

// A template so that it serves any widget class with these two setters; Button, ImageView and
// LoadingBar use it. Each calls it after loading its pictures.
template <class T>
void readScale9(T& widget, LayoutNodeReader& r) {
    if (const auto v = r.flag("scale9")) widget.setScale9Enabled(*v);
    if (const auto v = r.rect("capInsets")) widget.setCapInsets(*v);
}

// Also used for the scroll, list and page views, which take the same background and clipping
// fields. The order of the two colour fields matters, since the gradient builds on the solid
// colour.
void readPanel(Layout& panel, LayoutNodeReader& r) {
    if (const auto v = r.color3("backgroundColor")) {
        panel.setBackGroundColorType(Layout::BackGroundColorType::Solid);
        panel.setBackGroundColor(*v);
    }
    if (const auto v = r.color3("backgroundEndColor")) {
        // An end colour turns the fill into a gradient even if backgroundColor has just made it
        // solid. The start is read back from the panel: with both fields it is the backgroundColor
        // set above, with the end colour alone it is whatever colour the panel already had.
        panel.setBackGroundColorType(Layout::BackGroundColorType::Gradient);
        panel.setBackGroundColor(panel.getBackGroundColor(), *v);
    }
    // The limits match the range of std::uint8_t, so a value within them survives the cast
    // unchanged.
    if (const auto v = r.integer("backgroundOpacity", 0, 255))
        panel.setBackGroundColorOpacity(static_cast<std::uint8_t>(*v));
    if (const auto v = picture(r, "backgroundImage")) panel.setBackGroundImage(v->name, v->kind);
    if (const auto v = r.flag("clipping")) panel.setClippingEnabled(*v);
}

void readScroll(ScrollView& view, LayoutNodeReader& r) {
    readPanel(view, r);
    // The result of choice is cast straight to the enum, so the names must stay in the order of
    // the enumerators. The same holds for every other choice in this file: adding or moving an
    // enumerator means changing its list too.
    if (const auto v = r.choice("direction", {"none", "vertical", "horizontal", "both"}))
        view.setDirection(static_cast<ScrollView::Direction>(*v));
    if (const auto v = r.size("innerSize")) view.setInnerContainerSize(*v);
    if (const auto v = r.flag("bounce")) view.setBounceEnabled(*v);
    if (const auto v = r.flag("inertia")) view.setInertiaScrollEnabled(*v);
}

void readText(Text& text, LayoutNodeReader& r) {
    if (const auto v = r.text("font")) text.setFontName(*v);
    if (const auto v = r.number("fontSize")) text.setFontSize(static_cast<float>(*v));
    if (const auto v = r.color4("textColor")) text.setTextColor(*v);
    // The outline is a table of its own, read through a nested reader that is finished separately
    // once both of its fields have been asked for.
    if (const auto table = r.object("outline")) {
        LayoutNodeReader o = r.nested("outline", **table);
        // Both outline fields are optional: an empty table still enables an outline, in opaque
        // black with size 1.
        const Color4B color = o.color4("color").value_or(Color4B{0, 0, 0, 255});
        text.enableOutline(color, o.integer("size", 0, 100).value_or(1));
        o.finish();
    }
    if (const auto v = r.choice("hAlign", {"left", "center", "right"}))
        text.setTextHorizontalAlignment(static_cast<TextHAlignment>(*v));
    if (const auto v = r.choice("vAlign", {"top", "center", "bottom"}))
        text.setTextVerticalAlignment(static_cast<TextVAlignment>(*v));
    if (const auto v = r.text("text")) text.setString(*v);
}

}  // namespace

// Defined elsewhere. Types is only an alias, so a definition that spells out the map type matches
// this declaration even though the alias sits in the unnamed namespace.
void registerArmatureLayoutNodeType(Types& types);

// Fills the table that maps a type name in a layout file to its factory and field reader. The
// names are the strings given here, not the class names: a Layout is registered as "Panel".
// Running it again on the same table just overwrites these entries.
void registerBuiltInLayoutNodeTypes(Types& types) {
    // Runs before the others, so an entry below with the same name would replace what it
    // registers.
    registerArmatureLayoutNodeType(types);
    add<Node>(types, "Node");
    add<Layer>(types, "Layer");
    add<LayerColor>(types, "LayerColor");
    add<Widget>(types, "Widget");
    add<Layout>(types, "Panel", readPanel);
    add<Button>(types, "Button", [](Button& b, LayoutNodeReader& r) {
        // Each picture is independent: a state without a field gets no load call.
        if (const auto v = picture(r, "normal")) b.loadTextureNormal(v->name, v->kind);
        if (const auto v = picture(r, "pressed")) b.loadTexturePressed(v->name, v->kind);
        if (const auto v = picture(r, "disabled")) b.loadTextureDisabled(v->name, v->kind);
        readScale9(b, r);
        if (const auto v = r.text("titleFont")) b.setTitleFontName(*v);
        if (const auto v = r.number("titleFontSize")) b.setTitleFontSize(static_cast<float>(*v));
        if (const auto v = r.color3("titleColor")) b.setTitleColor(*v);
        if (const auto v = r.text("title")) b.setTitleText(*v);
        if (const auto v = r.number("pressedZoom")) {
            // The presence of the field switches the press action on, whatever its value, so a
            // pressedZoom of 0 also enables it. Without the field neither setting is touched.
            b.setPressedActionEnabled(true);
            b.setZoomScale(static_cast<float>(*v));
        }
    });
    add<ImageView>(types, "ImageView", [](ImageView& image, LayoutNodeReader& r) {
        if (const auto v = picture(r, "image")) image.loadTexture(v->name, v->kind);
        readScale9(image, r);
    });
    add<Sprite>(types, "Sprite", [](Sprite& sprite, LayoutNodeReader& r) {
        // The text goes to setPicture as written, with a leading '#' still in place, whereas the
        // widgets split it into name and kind through picture().
        if (const auto v = r.text("image")) sprite.setPicture(*v);
        if (const auto v = r.flag("flipX")) sprite.setFlippedX(*v);
        if (const auto v = r.flag("flipY")) sprite.setFlippedY(*v);
    });
    add<Scale9Sprite>(types, "Scale9Sprite", [](Scale9Sprite& sprite, LayoutNodeReader& r) {
        // Taken before the picture and cap insets are set, so that whatever those calls do to the
        // content size, the earlier one can be put back. This relies on the common "size" field
        // having been applied to the sprite before configure runs.
        const Size size = sprite.getContentSize();
        const bool sized = r.has("size");
        if (const auto v = r.text("image")) sprite.setPicture(*v);
        if (const auto v = r.rect("capInsets")) sprite.setCapInsets(*v);
        if (sized) sprite.setPreferredSize(size);  // the file's size is the preferred size
    });
    add<Text>(types, "Text", readText);
    add<TextAtlas>(types, "TextAtlas", [](TextAtlas& label, LayoutNodeReader& r) {
        const auto width = r.number("itemWidth");
        const auto height = r.number("itemHeight");
        // Both sizes are required and 0 is accepted. The optionals are dereferenced right after
        // this check, so fail must not return to this function.
        if (!width || !height || *width < 0 || *height < 0)
            r.fail("an atlas label needs 'itemWidth' and 'itemHeight' of 0 or more");
        // The remaining fields have defaults: empty text, an empty character map and "0" as the
        // first character.
        label.setProperty(r.text("text").value_or(""), r.text("charMap").value_or(""),
                          static_cast<float>(*width), static_cast<float>(*height),
                          r.text("startChar").value_or("0"));
    });
    add<TextField>(types, "TextField", [](TextField& field, LayoutNodeReader& r) {
        if (const auto v = r.text("font")) field.setFontName(*v);
        if (const auto v = r.number("fontSize")) field.setFontSize(static_cast<float>(*v));
        if (const auto v = r.color4("textColor")) field.setTextColor(*v);
        if (const auto v = r.color4("placeholderColor")) field.setPlaceHolderColor(*v);
        if (const auto v = r.text("placeholder")) field.setPlaceHolder(*v);
        if (const auto v = r.flag("password")) field.setPasswordEnabled(*v);
        if (const auto v = r.text("passwordChar")) field.setPasswordStyleText(*v);
        // A maxLength of 0 means no limit: it switches the limit off, while 12 switches it on and
        // stores 12. The field's text is set further down, after the limit.
        if (const auto v = r.integer("maxLength", 0, 1'000'000)) {
            field.setMaxLengthEnabled(*v > 0);
            field.setMaxLength(static_cast<std::size_t>(*v));
        }
        if (const auto v = r.text("text")) field.setString(*v);
    });
    add<EditBox>(types, "EditBox", [](EditBox& box, LayoutNodeReader& r) {
        if (const auto v = r.text("font")) box.setFontName(*v);
        if (const auto v = r.number("fontSize")) box.setFontSize(static_cast<float>(*v));
        if (const auto v = r.color4("fontColor")) box.setFontColor(*v);
        if (const auto v = r.text("placeholder")) box.setPlaceHolder(*v);
        if (const auto v = r.choice(
                "inputMode", {"any", "email", "number", "phone", "url", "decimal", "singleLine"}))
            box.setInputMode(static_cast<EditBox::InputMode>(*v));
        if (const auto v = r.choice("inputFlag", {"password", "sensitive", "capsWord",
                                                  "capsSentence", "capsAll", "lowercase"}))
            box.setInputFlag(static_cast<EditBox::InputFlag>(*v));
        // Unlike in TextField, 0 gets no special treatment here and is passed on as the length.
        if (const auto v = r.integer("maxLength", 0, 1'000'000))
            box.setMaxLength(static_cast<std::size_t>(*v));
        if (const auto v = r.text("text")) box.setText(*v);
    });
    add<CheckBox>(types, "CheckBox", [](CheckBox& box, LayoutNodeReader& r) {
        if (const auto v = picture(r, "background")) box.loadTextureBackGround(v->name, v->kind);
        if (const auto v = picture(r, "backgroundSelected"))
            box.loadTextureBackGroundSelected(v->name, v->kind);
        if (const auto v = picture(r, "cross")) box.loadTextureFrontCross(v->name, v->kind);
        if (const auto v = picture(r, "backgroundDisabled"))
            box.loadTextureBackGroundDisabled(v->name, v->kind);
        if (const auto v = picture(r, "crossDisabled"))
            box.loadTextureFrontCrossDisabled(v->name, v->kind);
        if (const auto v = r.flag("selected")) box.setSelected(*v);
    });
    add<LoadingBar>(types, "LoadingBar", [](LoadingBar& bar, LayoutNodeReader& r) {
        if (const auto v = picture(r, "image")) bar.loadTexture(v->name, v->kind);
        readScale9(bar, r);
        if (const auto v = r.choice("direction", {"left", "right"}))
            bar.setDirection(static_cast<LoadingBar::Direction>(*v));
        if (const auto v = r.number("percent")) bar.setPercent(static_cast<float>(*v));
    });
    add<ProgressTimer>(types, "ProgressTimer", [](ProgressTimer& timer, LayoutNodeReader& r) {
        // setSprite gives the timer the content size of the sprite, replacing a size it had
        // before.
        if (const auto v = r.text("image")) timer.setSprite(Sprite::create(*v));
        if (const auto v = r.choice("barType", {"radial", "bar"}))
            timer.setType(static_cast<ProgressTimer::Type>(*v));
        if (const auto v = r.vec2("midpoint")) timer.setMidpoint(*v);
        if (const auto v = r.vec2("barChangeRate")) timer.setBarChangeRate(*v);
        if (const auto v = r.flag("reverse")) timer.setReverseDirection(*v);
        if (const auto v = r.number("percent")) timer.setPercentage(static_cast<float>(*v));
    });
    add<ScrollView>(types, "ScrollView", readScroll);
    // The shared scroll fields come first, then margin and gravity, each of which lays the list
    // out again. That layout computes the inner container's size from the items, so an innerSize
    // read by readScroll does not last.
    add<ListView>(types, "ListView", [](ListView& list, LayoutNodeReader& r) {
        readScroll(list, r);
        if (const auto v = r.number("itemsMargin")) list.setItemsMargin(static_cast<float>(*v));
        if (const auto v = r.choice("gravity", {"left", "right", "centerHorizontal", "top",
                                                "bottom", "centerVertical"}))
            list.setGravity(static_cast<ListView::Gravity>(*v));
    });
    // Only the panel fields are read, so direction, bounce and inertia keep the values the
    // PageView constructor chose.
    add<PageView>(types, "PageView", readPanel);
}

}  // namespace platform::ui
