/*
 * Turns markup into rows of nodes under m_baseNode. setText drops the old rows and runs layout,
 * which parses the string, walks its elements with the font in force passed down, and hands each
 * finished node to place. The room left in __offLeft decides whether a node stays on the last row,
 * is split by placeRun or opens a new row; putOnRow adds it and widens the row. After the walk,
 * layoutRows settles the heights, lets cutRows shorten the list under a maximum, and stacks the
 * rows. Rows and prototypes last for one layout, and clearRows drops both.
 */
#include "app/views/common/RichText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "app/common/FunctionsView.h"
#include "app/common/XmlParse.h"
#include "app/const/FaceConst.h"
#include "app/core/BaseUI.h"
#include "app/core/CCSLoader.h"
#include "app/utils/FunctionsObjects.h"
#include "app/utils/Misc.h"
#include "platform/FileUtils.h"
#include "platform/TextMetrics.h"
#include "platform/Utf8.h"
#include "platform/ui/ImageView.h"

namespace qorble {

using platform::Node;
using platform::NodePtr;
using platform::Size;
using platform::Value;
using platform::ui::ImageView;
using platform::ui::Text;

PLATFORM_DEFINE_METHODS(RichText, (ClientMessage)) {}

namespace {

// "r,g,b[,a]": decimal parts clamped to 0-255, missing ones 255. Nothing for a part that is no
// number.
std::optional<platform::Color4B> parseColor(std::string_view text) {
    // "300,-5,12.7" gives 255, 0, 12 and, for the missing alpha, 255. Parts after the fourth are
    // not read.
    std::array<std::uint8_t, 4> parts{255, 255, 255, 255};
    std::size_t index = 0, start = 0;
    while (start <= text.size() && index < parts.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        auto number = platform::textToNumber(text.substr(start, comma - start));
        if (!number || !std::isfinite(*number)) return std::nullopt;
        // Clamped before the cast, because converting a double outside the range of uint8_t is
        // undefined.
        parts[index++] = static_cast<std::uint8_t>(std::clamp(*number, 0.0, 255.0));
        start = comma + 1;
    }
    return platform::Color4B{parts[0], parts[1], parts[2], parts[3]};
}

std::optional<float> attrNumber(const XmlNode& element, const std::string& name) {
    auto it = element.xarg.find(name);
    if (it == element.xarg.end()) return std::nullopt;
    auto number = platform::textToNumber(it->second);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return static_cast<float>(*number);
}

const std::string* attr(const XmlNode& element, const std::string& name) {
    auto it = element.xarg.find(name);
    return it == element.xarg.end() ? nullptr : &it->second;
}

// Files named by markup stay inside the resource folders.
bool safeResourceName(std::string_view name) {
    // The '#' is skipped for the check alone: the view is a copy, and the caller goes on using the
    // name with its '#'.
    if (!name.empty() && name.front() == '#') name.remove_prefix(1);
    return platform::FileUtils::isSafeRelativeName(name);
}

void refuse(std::string_view what, std::string_view name) {
    ccerr(std::string("富文本>>") + std::string(what) + ": " + std::string(name));
}

constexpr double kMaxOutline = 1000;

// The element's own font attributes over the given parameters.
RichText::FontParams applyFont(RichText::FontParams params, const XmlNode& element) {
    // An attribute that is absent, refused or not a number leaves the enclosing value in force, so
    // a nested font changes just what it names.
    if (const auto* name = attr(element, "name")) {
        if (safeResourceName(*name))
            params.fontName = *name;
        else
            refuse("font name refused", *name);
    }
    if (auto size = attrNumber(element, "size")) params.fontSize = *size;
    if (const auto* color = attr(element, "color"); color && !color->empty())
        if (auto parsed = parseColor(*color)) params.fontColor = *parsed;
    if (const auto* outline = attr(element, "outline")) {
        std::string_view text = *outline;
        std::size_t semicolon = text.find(';');
        // An outline replaces the enclosing one as a whole, starting from the defaults of Outline.
        // "255,0,0;2" gives red of size 2; "255,0,0" gives red of size 1, even inside a font whose
        // outline is thicker.
        RichText::Outline made;
        if (auto color = parseColor(text.substr(0, semicolon))) made.color = *color;
        if (semicolon != std::string_view::npos) {
            auto size = platform::textToNumber(text.substr(semicolon + 1));
            // The finite test and the clamp come before the cast to int, which is undefined for a
            // value that int cannot hold.
            if (size && std::isfinite(*size))
                made.size = static_cast<int>(std::clamp(*size, 0.0, kMaxOutline));
        }
        params.outline = made;
    }
    return params;
}

// The element's first text child; nothing when it has none.
const std::string* firstText(const XmlNode& element) {
    for (const auto& child : element.children)
        if (child.isText()) return &child.text;
    return nullptr;
}

void applyFontToLabel(Text& label, const RichText::FontParams& params) {
    label.setFontName(params.fontName);
    label.setFontSize(params.fontSize);
    label.setTextColor(params.fontColor);
    // Cleared first, so that params without an outline leave none on the label, whatever it
    // carried before.
    label.disableOutline();
    if (params.outline) label.enableOutline(params.outline->color, params.outline->size);
}

// Counts characters, not bytes; placeRun shares a run out by this number.
std::size_t utf8Count(std::string_view text) {
    std::size_t count = 0;
    platform::forEachUtf8(text, [&count](const platform::Utf8Char&, std::size_t) { ++count; });
    return count;
}

// Works on the markup before it is parsed, so "a\nb" reaches the parser as "a<br/>b". m_txtString
// keeps the line feed, and getText returns it unchanged.
std::string replaceLineFeeds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "<br/>";
        else
            out += c;
    }
    return out;
}

}  // namespace

std::shared_ptr<RichText> RichText::create(const platform::ui::TextPtr& textField,
                                           std::optional<float> brWidth, float vSpace) {
    // Made as a shared object because watchClicks takes a weak pointer to it for the listeners of
    // links and buttons.
    auto rich = std::make_shared<RichText>();
    if (textField) {
        textField->setVisible(false);
        rich->m_baseNode->setAnchorPoint(textField->getAnchorPoint());
        rich->m_baseNode->setPosition(textField->getPosition());
        rich->m_baseNode->setScale(textField->getScaleX(), textField->getScaleY());
        if (Node* parent = textField->getParent()) parent->addChild(rich->m_baseNode);
        rich->m_defFontParams.fontName = textField->getFontName();
        rich->m_defFontParams.fontSize = textField->getFontSize();
        rich->m_defFontParams.fontColor = textField->getTextColor();
        // A width given by the caller wins, even 0. A label that sizes itself to its text has no
        // width of its own to wrap at, so the text then stays unwrapped.
        if (!brWidth && !textField->isIgnoreContentAdaptWithSize())
            brWidth = textField->getContentSize().width;
    }
    rich->setBRWidth(brWidth.value_or(0));
    rich->setVerticalSpace(vSpace);
    return rich;
}

RichText::RichText() : m_baseNode(Node::create()) { setDefFontParams({}, {}, {}); }

RichText::~RichText() = default;

RichText& RichText::setText(std::optional<std::string_view> str, bool reSet) {
    // Two absent texts count as equal too. The setters below pass reSet as true, since the same
    // string has to be laid out again under the new limits.
    if (!reSet && str.has_value() == m_txtString.has_value() && (!str || *str == *m_txtString))
        return *this;
    // The new string is complete before the old one is released. This order matters: the setters
    // pass a view of m_txtString itself.
    m_txtString = str ? std::optional<std::string>(std::string(*str)) : std::nullopt;
    clearRows();
    if (m_txtString) layout();
    return *this;
}

RichText& RichText::setBRWidth(float width) {
    m_brWidth = width;
    // Compares with the width laid out so far. Widening therefore keeps the present line breaks,
    // while 0 lays any text of some width out again without wrapping.
    if (getContentSize().width > m_brWidth) setText(m_txtString, true);
    return *this;
}

RichText& RichText::setVerticalSpace(float vSpace) {
    m_vSpace = vSpace;
    return setText(m_txtString, true);
}

RichText& RichText::setMaxHeight(float height) {
    // A negative or non-finite height becomes 0, which means no limit.
    m_maxHeight = std::isfinite(height) ? std::max(0.0f, height) : 0.0f;
    return setText(m_txtString, true);
}

RichText& RichText::setDefFontParams(std::optional<platform::Color4B> fontColor,
                                     std::optional<float> fontSize,
                                     std::optional<std::string> fontName) {
    // Drops the default outline as well and does not lay out. Rows already built keep their look
    // until the next layout, and setText with an unchanged string needs reSet to bring that about.
    m_defFontParams.fontColor = fontColor.value_or(platform::Color4B{255, 255, 255, 255});
    m_defFontParams.fontSize = fontSize.value_or(kDefaultFontSize);
    m_defFontParams.fontName = fontName ? std::move(*fontName) : std::string(kDefaultFont);
    m_defFontParams.outline.reset();
    return *this;
}

RichText& RichText::addTo(Node& parent, int zOrder) {
    // Taken off its present parent first, since create may already have put the node beside the
    // label; the call can thus also move the text elsewhere.
    m_baseNode->removeFromParent(false);
    parent.addChild(m_baseNode, zOrder);
    return *this;
}

RichText& RichText::setPosition(platform::Vec2 position) {
    m_baseNode->setPosition(position);
    return *this;
}

RichText& RichText::setAnchorPoint(platform::Vec2 anchor) {
    m_baseNode->setAnchorPoint(anchor);
    return *this;
}

RichText& RichText::setPositionX(float x) {
    m_baseNode->setPositionX(x);
    return *this;
}

RichText& RichText::setPositionY(float y) {
    m_baseNode->setPositionY(y);
    return *this;
}

void RichText::listenLinkEvent(ClientMessage& target, std::string_view funcName) {
    // Listens on this object's own ID, because watchClicks dispatches the event from this object.
    // The handler therefore hears the clicks of this text and not those of another.
    target.listenEvent(getObjectID(), kLinkEvent, funcName, 0);
}

void RichText::setNodeHandler(const ClientObjectID& target, std::string_view funcName) {
    // Keeps the ID and no pointer, so the handler's object is not kept alive; makeCustomNode looks
    // it up for each node. Custom nodes are built during layout, so the handler has to be set
    // before the text.
    m_nodeHandler = NodeHandler{target.getObjectID(), std::string(funcName)};
}

// --- layout ---------------------------------------------------------------------------------

void RichText::clearRows() {
    m_baseNode->removeAllChildren();
    m_rowNodes.clear();
    // The prototypes go with the rows, so the next layout starts from fresh ones. The position,
    // anchor and scale of m_baseNode stay as they are.
    m_defaultNodes = {};
    m_baseNode->setContentSize({0, 0});
}

void RichText::layout() {
    // The first row must exist before the walk, because putOnRow writes to m_rowNodes.back().
    newRow();
    std::string error;
    auto tree = XmlParse::tryParse2Table(replaceLineFeeds(*m_txtString), &error);
    if (!tree) {
        // Removes the blank row again, so rejected markup has size 0, while markup that parses but
        // holds nothing keeps one row of kEmptyRowHeight. m_txtString still holds the rejected
        // string.
        clearRows();
        ccerr("富文本>>" + error);
        return;
    }
    // The root is treated like a font element: its own font attributes apply over the defaults.
    buildFont(*tree, m_defFontParams);
    layoutRows();
}

void RichText::buildFont(const XmlNode& element, const FontParams& enclosing) {
    // A new set for this element, so its font ends with it: siblings that follow are built with
    // the enclosing params again.
    const FontParams params = applyFont(enclosing, element);
    for (const auto& child : element.children) buildChild(child, params);
}

void RichText::buildChild(const XmlNode& child, const FontParams& params) {
    if (child.isText()) {
        buildTextPiece(child.text, params);
        return;
    }
    const std::string& label = child.label;
    if (label == "font") {
        buildFont(child, params);
    } else if (label == "br") {
        newRow();
    } else if (label == "img") {
        if (auto image = makeImage(child)) place(image, TYPE_IMAGE, nullptr);
    } else if (label == "a") {
        const std::string* text = firstText(child);
        // A link without direct text is left out, and of several text children the first one
        // counts.
        if (!text) return;
        const std::string* href = attr(child, "href");
        auto link = makeLink(*text, applyFont(params, child), href ? *href : std::string());
        place(link, TYPE_LINK, nullptr);
    } else if (label == "button") {
        const std::string* caption = firstText(child);
        const std::string* src = attr(child, "src");
        if (!caption || !src || src->empty()) return;
        const std::string* href = attr(child, "href");
        if (auto button = makeButton(*caption, applyFont(m_defFontParams, child),
                                     href ? *href : std::string(), *src))
            place(button, TYPE_BUTTON, nullptr);
    } else if (label == "node") {
        const std::string* csb = attr(child, "csb");
        const std::string* data = attr(child, "data");
        if (auto node = makeCustomNode(csb ? *csb : std::string(), data ? *data : std::string()))
            place(node, TYPE_NODE, nullptr);
    }
}

void RichText::buildTextPiece(const std::string& text, const FontParams& params) {
    for (const auto& piece : FaceConst::splitFaceTokens(text)) {
        if (piece.isFace)
            place(makeFace(FaceConst::getFacePathByIndex(piece.number)), TYPE_IMAGE, nullptr);
        else
            place(makeText(piece.text, params), TYPE_TEXT, &params);
    }
}

NodePtr RichText::prototypeCopy(ElementType kind) {
    const NodePtr& first = m_defaultNodes[kind];
    // Null until the kind has its first node in this layout; the caller then makes that node and
    // stores it.
    return first ? first->clone() : NodePtr();
}

NodePtr RichText::makeText(const std::string& text, const FontParams& params) {
    // The prototype stays blank: a copy of it never copies a long text.
    if (!m_defaultNodes[TYPE_TEXT]) m_defaultNodes[TYPE_TEXT] = Text::create();
    auto label = std::dynamic_pointer_cast<Text>(prototypeCopy(TYPE_TEXT));
    label->setAnchorPoint({0, 0});
    applyFontToLabel(*label, params);  // first, so that the text is measured once
    label->setString(text);
    return label;
}

NodePtr RichText::makeFace(const std::string& path) {
    auto image = std::dynamic_pointer_cast<ImageView>(prototypeCopy(TYPE_IMAGE));
    if (!image) {
        image = ImageView::create();
        // The first picture of a layout is both the prototype and a node on a row. Later copies
        // thus start with whatever makeImage and putOnRow did to it, so anchor, size mode and
        // height offset are set anew below. Without that, a face after an img with offsety 6 would
        // also sit 6 higher.
        m_defaultNodes[TYPE_IMAGE] = image;
    }
    image->setAnchorPoint({0, 0});
    image->ignoreContentAdaptWithSize(true);
    image->setPositionY(0);
    BaseUI::setImage(image, path);
    return image;
}

NodePtr RichText::makeImage(const XmlNode& element) {
    const std::string* src = attr(element, "src");
    if (!src || src->empty()) return nullptr;
    if (!safeResourceName(*src)) {
        refuse("picture refused", *src);
        return nullptr;
    }
    auto node = makeFace(*src);
    auto& image = static_cast<ImageView&>(*node);
    // The offset raises the picture above the row's bottom edge; putOnRow adds it to the height
    // the row needs.
    image.setPositionY(attrNumber(element, "offsety").value_or(0));
    const Size natural = image.getVirtualRendererSize();
    auto width = attrNumber(element, "width");
    auto height = attrNumber(element, "height");
    if (width || height) {
        Size size = natural;
        // With one side given, the other keeps the picture's proportions: 100 x 50 with width 40
        // becomes 40 x 20, and with height 10 becomes 20 x 10. A picture with a natural side of 0
        // gets 0 for the derived side instead of a division by zero.
        if (width && height) {
            size = {*width, *height};
        } else if (width) {
            size = {*width, natural.width > 0 ? *width / natural.width * natural.height : 0};
        } else {
            size = {natural.height > 0 ? *height / natural.height * natural.width : 0, *height};
        }
        // Must be off before the size is set, or the widget would keep to the size of its picture.
        image.ignoreContentAdaptWithSize(false);
        image.setContentSize(size);
    }
    return node;
}

NodePtr RichText::makeLink(const std::string& text, const FontParams& params,
                           const std::string& href) {
    // As for texts, the prototype keeps no text of its own.
    if (!m_defaultNodes[TYPE_LINK]) {
        auto blank = ImageView::create();
        BaseUI::setImage(blank, kLinkBackground);
        // The anchor is the middle of the bottom edge, so putOnRow shifts a link by half its
        // width, and a pressed link grows from its middle.
        blank->setAnchorPoint({0.5f, 0});
        blank->setTouchEnabled(true);
        for (const char* name : {"Text_line", "Text_content"}) {
            auto label = Text::create();
            label->setName(name);
            label->setAnchorPoint({0.5f, 0.5f});
            blank->addChild(label);
        }
        m_defaultNodes[TYPE_LINK] = blank;
    }
    auto link = std::dynamic_pointer_cast<ImageView>(prototypeCopy(TYPE_LINK));
    // The copy has labels of its own, so its names are bound before the two lookups below.
    functions::rebindUIName(*link, link);
    auto content = std::dynamic_pointer_cast<Text>(functions::getBoundNode(*link, "Text_content"));
    auto line = std::dynamic_pointer_cast<Text>(functions::getBoundNode(*link, "Text_line"));
    content->setString(text);
    applyFontToLabel(*content, params);
    FontParams lineParams = params;
    lineParams.fontName = kUnderlineFont;
    // One underscore per byte, which need not match the number of characters; the scale below fits
    // the line to the text.
    line->setString(std::string(text.size(), '_'));
    applyFontToLabel(*line, lineParams);

    // Read after text and font are both set, because the centre, the underline's scale and the
    // link's own size derive from it.
    const Size textSize = content->getContentSize();
    const platform::Vec2 centre{textSize.width / 2, textSize.height / 2};
    content->setPosition(centre);
    line->setPosition(centre);
    const float lineWidth = line->getContentSize().width;
    // The line covers 95% of the text's width: for text 80 wide and underscores 100 wide the scale
    // is 0.76. Empty text gives no underscores, and the test avoids dividing by 0.
    line->setScale(lineWidth > 0 ? textSize.width / lineWidth * 0.95f : 1, 1.3f);
    // Lets the background take the text's size instead of the picture's, so the row and the touch
    // area follow the text.
    link->ignoreContentAdaptWithSize(false);
    link->setContentSize(textSize);
    link->setScale(1);
    link->setUserData("href", href);
    watchClicks(*link, href);
    return link;
}

NodePtr RichText::makeButton(const std::string& caption, const FontParams& params,
                             const std::string& href, const std::string& src) {
    if (!safeResourceName(src)) {
        refuse("button picture refused", src);
        return nullptr;
    }
    auto button = ImageView::create();
    BaseUI::setImage(button, src);
    button->setAnchorPoint({0.5f, 0.5f});
    const Size size = button->getContentSize();
    // With the anchor in the centre, half the height puts the bottom edge on the row's bottom.
    // putOnRow leaves this y alone for buttons. The button keeps its picture's size, however long
    // the caption is.
    button->setPositionY(size.height / 2);
    button->setTouchEnabled(true);
    auto label = Text::create(caption);
    label->setName("Text_content");
    applyFontToLabel(*label, params);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label);
    button->setUserData("href", href);
    watchClicks(*button, href);
    return button;
}

NodePtr RichText::makeCustomNode(const std::string& csb, const std::string& data) {
    if (!m_nodeHandler) {
        ccerr("富文本>>自定义处理方法未设置");
        return nullptr;
    }
    // The target may have gone since setNodeHandler, so it is looked up at each node, and this
    // check and the next run before the layout file is loaded.
    auto target = functions::getObjectByID(m_nodeHandler->targetID);
    if (!target) {
        ccerr("富文本>>自定义处理对象已不存在");
        return nullptr;
    }
    if (!target->hasMethod(m_nodeHandler->funcName)) {
        ccerr("富文本>>自定义处理方法不存在");
        return nullptr;
    }
    if (!safeResourceName(csb)) {
        refuse("layout refused", csb);
        return nullptr;
    }
    try {
        NodePtr node = CCSLoader::loadFile(csb);
        // Names are bound before the handler runs, so that it can find the layout's parts by name.
        // The handler also runs before place, so a content size it sets counts for the wrapping.
        functions::bindUIName(*node, node);
        target->callMethod(m_nodeHandler->funcName, {Value(node), Value(data)});
        return node;
    } catch (const std::exception& e) {
        // A failed load or a throwing handler costs this one element; the walk goes on with the
        // next.
        ccerr(std::string("富文本>>自定义节点失败: ") + e.what());
        return nullptr;
    }
}

void RichText::watchClicks(Node& element, const std::string& href) {
    // The cast is unchecked, so the element has to be a widget; makeLink and makeButton pass an
    // ImageView.
    auto& widget = static_cast<platform::ui::Widget&>(element);
    // Weak, because this object owns the element through m_baseNode: a strong pointer in the
    // listener would close a cycle and neither would be freed.
    std::weak_ptr<RichText> weak = sharedAs<RichText>();
    widget.addTouchEventListener([weak, href](platform::ui::Widget& sender,
                                              platform::ui::TouchEventType type) {
        using Type = platform::ui::TouchEventType;
        if (type == Type::Began) {
            sender.setScale(1.1f);
            return;
        }
        if (type != Type::Ended && type != Type::Canceled) return;
        // A listener may lay the text out again, which drops this element.
        NodePtr keep = sender.sharedNode();
        if (type == Type::Ended)
            if (auto rich = weak.lock()) rich->dispatchEvent(kLinkEvent, {Value(href)});
        // Undoes the press for a cancelled touch too, which sends no event. On a click it runs
        // after the dispatch, hence the reference held in keep.
        sender.setScale(1);
    });
}

// --- rows -----------------------------------------------------------------------------------

void RichText::newRow() {
    auto row = Node::create();
    row->setContentSize({0, 0});
    m_baseNode->addChild(row);
    m_rowNodes.push_back(row);
    // Each row starts with the whole break width; an empty __offLeft means that nothing wraps.
    if (m_brWidth > 0)
        __offLeft = m_brWidth;
    else
        __offLeft.reset();
}

void RichText::place(const NodePtr& element, ElementType kind, const FontParams* params) {
    if (!element) return;
    if (m_brWidth <= 0 || !__offLeft) {
        putOnRow(element, kind);
        return;
    }
    const float width = element->getContentSize().width;
    if (width <= *__offLeft) {
        putOnRow(element, kind);
        return;
    }
    // Only text can be divided. Other kinds move whole to a new row, and one wider than the break
    // width sticks out there and leaves __offLeft negative, so the element after it opens another
    // row.
    if (kind == TYPE_TEXT && params && width > 0) {
        placeRun(element, width, *params);
        return;
    }
    newRow();
    putOnRow(element, kind);
}

// A run wider than the room left keeps the room's share of its characters on the row, and the
// rest goes on through the same rule from a new row. A label is as wide as its characters'
// advances, so the rest's width is the run's less what went before: the run is measured once
// and walked once, and only the piece of each row becomes a label (a long text costs one pass).
void RichText::placeRun(const NodePtr& element, float width, const FontParams& params) {
    auto& first = static_cast<Text&>(*element);
    const std::string text = first.getString();
    const platform::TextMetrics& metrics = platform::TextMetrics::current();
    const float size = first.getFontSize();
    const std::size_t count = utf8Count(text);

    NodePtr label = element;  // the run's own label takes the first piece
    // begin is a byte offset into text and done a number of characters; they differ as soon as a
    // character takes more than one byte.
    std::size_t begin = 0, done = 0;
    double restWidth = width;
    while (true) {
        const double room = *__offLeft;
        const std::size_t n = count - done;
        // The room's share of the characters, going by their average width: with 300 left to
        // place, room for 120 and 30 characters, 0.4 of them, 12, go on this row. The small addend
        // keeps a product such as 11.9999999999 from being rounded down to 11.
        const double k = restWidth <= room ? 0
                         : std::floor((1 - (restWidth - room) / restWidth) *
                                          static_cast<double>(n) + 1e-9);
        if (k <= 0) {
            // The rest goes whole: on this row when it fits, else on a new one.
            if (!label) label = makeText(text.substr(begin), params);
            if (restWidth > room) newRow();
            putOnRow(label, TYPE_TEXT);
            return;
        }
        std::size_t end = begin;
        double pieceWidth = 0;
        // Steps by whole characters, so a piece never ends inside a UTF-8 sequence, and adds up
        // the width that the rest no longer has.
        for (std::size_t i = 0; i < static_cast<std::size_t>(k) && end < text.size(); ++i) {
            const platform::Utf8Char c = platform::decodeUtf8(std::string_view(text).substr(end));
            pieceWidth += metrics.charWidth(c.codepoint, size);
            end += c.length;
        }
        const std::string piece = text.substr(begin, end - begin);
        if (label)
            static_cast<Text&>(*label).setString(piece);
        else
            label = makeText(piece, params);
        putOnRow(label, TYPE_TEXT);
        newRow();
        if (end >= text.size()) return;
        done += static_cast<std::size_t>(k);
        begin = end;
        // Summed advances can exceed the measured width by a rounding error; the rest must not
        // become negative.
        restWidth = std::max(0.0, restWidth - pieceWidth);
        // The label now belongs to the finished row, so the next piece needs a new one.
        label.reset();
    }
}

void RichText::putOnRow(const NodePtr& element, ElementType kind) {
    const NodePtr& row = m_rowNodes.back();
    const Size size = element->getContentSize();
    const Size rowSize = row->getContentSize();
    if (__offLeft) *__offLeft -= size.width;
    const bool centred = kind == TYPE_LINK || kind == TYPE_BUTTON;
    // The row's width so far is the element's left edge. On a row 100 wide, a link of 40 goes to x
    // 120, its centre, and the row becomes 140 wide; a text would go to x 100.
    element->setPositionX(rowSize.width + (centred ? size.width / 2 : 0));
    float height = size.height;
    // A picture 30 high raised by 6 needs a row of 36.
    if (kind == TYPE_IMAGE) height += element->getPositionY();
    if (kind == TYPE_TEXT || kind == TYPE_LINK || kind == TYPE_NODE) element->setPositionY(0);
    row->addChild(element);
    row->setContentSize({rowSize.width + size.width, std::max(rowSize.height, height)});
}

void RichText::layoutRows() {
    float totalWidth = 0, totalHeight = 0;
    for (std::size_t i = 0; i < m_rowNodes.size(); ++i) {
        const NodePtr& row = m_rowNodes[i];
        Size size = row->getContentSize();
        if (size.height == 0) size.height = kEmptyRowHeight;
        // The gap becomes part of the row's height, above its content. Rows of 20, 0 and 30 with a
        // gap of 4 become 20, 27 and 34. As this adds to the stored size, it may run just once on
        // the rows of a layout.
        if (i > 0) size.height += m_vSpace;
        row->setContentSize(size);
    }
    // Comes after the heights are final and before the totals, so the size counts the rows that
    // stay and the mark's row.
    if (m_maxHeight > 0) cutRows();
    for (const NodePtr& row : m_rowNodes) {
        totalWidth = std::max(totalWidth, row->getContentSize().width);
        totalHeight += row->getContentSize().height;
    }
    m_baseNode->setContentSize({totalWidth, totalHeight});
    float above = 0;
    for (const NodePtr& row : m_rowNodes) {
        const float height = row->getContentSize().height;
        // Rows are placed by their bottom edge with y pointing up: heights 20, 27 and 34 make 81
        // in all, and the rows stand at 61, 34 and 0.
        row->setPosition(0, totalHeight - height - above);
        above += height;
    }
}

// Keeps the first rows that leave room for the cut mark's row under them.
void RichText::cutRows() {
    float total = 0;
    for (const NodePtr& row : m_rowNodes) total += row->getContentSize().height;
    if (total <= m_maxHeight) return;
    NodePtr mark = makeText(kCutMark, m_defFontParams);
    const Size markSize = mark->getContentSize();
    const float markHeight = markSize.height > 0 ? markSize.height : kEmptyRowHeight;
    std::size_t kept = 0;
    float used = 0;
    while (kept < m_rowNodes.size()) {
        const float height = m_rowNodes[kept]->getContentSize().height;
        // The row heights already hold their gaps; m_vSpace here is the gap above the mark. With a
        // limit of 100, rows of 30, no gap and a mark of 23, two rows stay (60 + 23 = 83), as a
        // third would make 113.
        if (used + height + m_vSpace + markHeight > m_maxHeight) break;
        used += height;
        ++kept;
    }
    for (std::size_t i = kept; i < m_rowNodes.size(); ++i) m_rowNodes[i]->removeFromParent();
    // Node tree and list are shortened together, since layoutRows positions what m_rowNodes holds.
    m_rowNodes.resize(kept);
    auto row = Node::create();
    mark->setPosition(0, 0);
    row->addChild(mark);
    // If not even the first row fits, the mark stands alone without a gap, and its row is kept
    // even when it is taller than the limit.
    row->setContentSize({markSize.width, markHeight + (kept > 0 ? m_vSpace : 0)});
    m_baseNode->addChild(row);
    m_rowNodes.push_back(row);
}

}  // namespace qorble
