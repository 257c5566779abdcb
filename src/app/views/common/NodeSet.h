#pragma once

// The named nodes of one layout, a screen's or a list cell's, with the few writes the screens
// make to them. A name the layout lacks is skipped, so a fill routine reads as a plain list of
// what each node shows.
//
//   NodeSet nodes(*this);                       // a view: its bound nodes
//   NodeSet cell(item);                         // a list cell: the names bound on it
//   cell.text("Text_name", row["name"].toText());
//   cell.qualityName("Text_name", row["star"]);  // coloured by star, dark outline
//   cell.picture("Image_frame", functions::getQualityIconByStar(star));
//   cell.stars(star);                            // img_star1..7 visible up to the star
//   cell.show("Image_new", false);

#include <string>
#include <string_view>

#include "app/core/BaseUI.h"
#include "platform/Node.h"
#include "platform/Value.h"

namespace qorble {

class NodeSet {
  public:
    static constexpr int kStars = 7;

    explicit NodeSet(const BaseUI& view) : view_(&view) {}
    explicit NodeSet(platform::NodePtr cell) : cell_(std::move(cell)) {}

    platform::NodePtr operator()(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> as(std::string_view name) const {
        return std::dynamic_pointer_cast<T>((*this)(name));
    }

    // A text, a text atlas or a button's title.
    void text(std::string_view name, const std::string& text) const;
    void show(std::string_view name, bool visible) const;
    void enable(std::string_view name, bool enabled) const;
    // An image view's picture, or a button's three pictures.
    void picture(std::string_view name, std::string_view path) const;
    void qualityName(std::string_view name, const platform::Value& star) const;
    // img_star1 .. img_star7: the first `star` shown, the others hidden.
    void stars(const platform::Value& star) const;

  private:
    const BaseUI* view_ = nullptr;
    platform::NodePtr cell_;
};

}  // namespace qorble
