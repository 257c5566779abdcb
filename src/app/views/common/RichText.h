#pragma once

// Marked-up text: runs in several fonts, sizes, colours and outlines, pictures, chat emoticons
// ("[5]"), underlined links and picture buttons that report their href, custom nodes built from
// a layout file, laid out left to right in rows that wrap at a break width.
//
//   auto rich = RichText::create(ui<platform::ui::Text>("Text_desc"));   // takes the label over
//   rich->setText("<font color=\"0,255,0\">绿色</font>[5]<a href=\"7\">详情</a>");
//   rich->listenLinkEvent(*view, "onLinkClick");          // called with the href
//
// Markup comes from the message table and from code only. Text from outside (names, chat,
// server messages) goes in as text, through XmlParse::escapeText, and never into an attribute:
// `src`, `csb` and a font's `name` load files, `node` calls a handler, `a` hands out its href.
// Those attributes are taken only as relative resource paths (no absolute path, no "..").
//
// Vocabulary: font (name, size, color "r,g,b[,a]", outline "r,g,b[,a];size"), img (src, offsety,
// width, height), a (href and the font attributes), button (href, src and the font attributes;
// an enclosing font does not reach it), node (csb, data), br. Any other tag is left out with
// everything inside it. A line feed is a br. Markup the parser rejects leaves the text empty and
// logs the parser's message; an element that cannot be built is left out. Nothing throws out.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/ClientMessage.h"
#include "platform/Node.h"
#include "platform/ui/Text.h"

namespace qorble {

struct XmlNode;

class RichText : public ClientMessage {
    PLATFORM_METHODS(RichText)
  public:
    enum ElementType { TYPE_TEXT = 1, TYPE_IMAGE = 2, TYPE_LINK = 3, TYPE_BUTTON = 4, TYPE_NODE = 5 };

    struct Outline {
        platform::Color4B color{0, 0, 0, 255};
        int size = 1;
    };
    struct FontParams {
        std::string fontName;
        float fontSize = 0;
        platform::Color4B fontColor;
        std::optional<Outline> outline;
    };

    static constexpr const char* kDefaultFont = "resource/font/simhei.ttf";
    static constexpr float kDefaultFontSize = 20;
    static constexpr float kEmptyRowHeight = 23;
    static constexpr const char* kLinkBackground = "resource/home/home_tongxun.png";
    static constexpr const char* kUnderlineFont = "Arial";
    static constexpr const char* kLinkEvent = "RICH_LINK_EVENT";
    static constexpr const char* kCutMark = "…";

    // With a label: the label is hidden and the rich text stands in its place (its parent,
    // anchor, position and scale) with its font, size and colour as defaults; without a break
    // width, a label of fixed size gives its width. Without one: the owner adds it (addTo).
    static std::shared_ptr<RichText> create(const platform::ui::TextPtr& textField = nullptr,
                                            std::optional<float> brWidth = std::nullopt,
                                            float vSpace = 0);
    RichText();
    ~RichText() override;

    // Lays the markup out, unless it is the one set and reSet is false. Nothing: no rows.
    RichText& setText(std::optional<std::string_view> str, bool reSet = false);
    RichText& setString(std::optional<std::string_view> str, bool reSet = false) {
        return setText(str, reSet);
    }
    const std::optional<std::string>& getText() const { return m_txtString; }
    const std::optional<std::string>& getString() const { return m_txtString; }

    // 0 does not wrap. Lays out again only when the text no longer fits.
    RichText& setBRWidth(float width);
    float getBRWidth() const { return m_brWidth; }
    // Space above every row but the first; always lays out again.
    RichText& setVerticalSpace(float vSpace);
    platform::Size getContentSize() const { return m_baseNode->getContentSize(); }
    // The rows that would make the text taller than this are left out and a last row of
    // kCutMark says so; 0, the default, keeps every row. Lays out again.
    RichText& setMaxHeight(float height);
    float getMaxHeight() const { return m_maxHeight; }

    // Each absent value takes the built-in default.
    RichText& setDefFontParams(std::optional<platform::Color4B> fontColor,
                               std::optional<float> fontSize,
                               std::optional<std::string> fontName);
    const FontParams& getDefFontParams() const { return m_defFontParams; }

    RichText& addTo(platform::Node& parent, int zOrder = 0);
    RichText& setPosition(platform::Vec2 position);
    RichText& setAnchorPoint(platform::Vec2 anchor);
    RichText& setPositionX(float x);
    RichText& setPositionY(float y);

    // The target's method gets the href of a clicked link or button ("RICH_LINK_EVENT", weight 0).
    void listenLinkEvent(ClientMessage& target, std::string_view funcName);
    // The target's method gets (node, data) for each custom node.
    void setNodeHandler(const ClientObjectID& target, std::string_view funcName);

    // The node that holds the rows; its content size is the laid-out size.
    const platform::NodePtr& getBaseNode() const { return m_baseNode; }
    // The rows, first (top) row first.
    const std::vector<platform::NodePtr>& getRowNodes() const { return m_rowNodes; }

  private:
    struct NodeHandler {
        ObjectId targetID = 0;
        std::string funcName;
    };

    void layout();
    void clearRows();
    void buildFont(const XmlNode& element, const FontParams& enclosing);
    void buildChild(const XmlNode& child, const FontParams& params);
    void buildTextPiece(const std::string& text, const FontParams& params);

    platform::NodePtr makeText(const std::string& text, const FontParams& params);
    platform::NodePtr makeImage(const XmlNode& element);
    platform::NodePtr makeFace(const std::string& path);
    platform::NodePtr makeLink(const std::string& text, const FontParams& params,
                               const std::string& href);
    platform::NodePtr makeButton(const std::string& caption, const FontParams& params,
                                 const std::string& href, const std::string& src);
    platform::NodePtr makeCustomNode(const std::string& csb, const std::string& data);
    void watchClicks(platform::Node& element, const std::string& href);
    // A new node of the kind, or a copy of the kind's first one in this layout.
    platform::NodePtr prototypeCopy(ElementType kind);

    void newRow();
    void place(const platform::NodePtr& element, ElementType kind, const FontParams* params);
    void placeRun(const platform::NodePtr& element, float width, const FontParams& params);
    void putOnRow(const platform::NodePtr& element, ElementType kind);
    void layoutRows();
    void cutRows();

    platform::NodePtr m_baseNode;
    FontParams m_defFontParams;
    float m_brWidth = 0;
    float m_vSpace = 0;
    float m_maxHeight = 0;
    std::optional<std::string> m_txtString;
    std::vector<platform::NodePtr> m_rowNodes;
    std::array<platform::NodePtr, 6> m_defaultNodes;  // by ElementType
    std::optional<float> __offLeft;
    std::optional<NodeHandler> m_nodeHandler;
};

using RichTextPtr = std::shared_ptr<RichText>;

}  // namespace qorble
