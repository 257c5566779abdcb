/*
 * Builds a LaunchConfig from JSON data, starting from the struct's defaults and overwriting a
 * field only when its value passes a check, so a bad file costs single settings and not the
 * launch. Text goes through parseDataText and then parseLaunchConfig, where a FieldReader tests
 * the values and gathers complaints in the optional error list. keepShippedDebugSwitches works
 * afterwards on two parsed configurations and edits the first in place. fitPolicyFor needs just
 * the parsed design resolution and a frame size. Nothing here writes to config(); storing a result
 * is left to the caller.
 */
#include "app/Config.h"

#include <cmath>

#include "app/Runtime.h"
#include "app/utils/DataFile.h"

namespace qorble {

using platform::Value;

namespace {

// Holds a reference to the data and a view of the prefix, so both must outlive the reader. The
// prefix carries its own separator: "DESIGN_RESOLUTION." and "width" join into one dotted name in
// a complaint.
class FieldReader {
  public:
    FieldReader(const Value& data, std::string_view where, std::vector<std::string>* errors)
        : data_(data), where_(where), errors_(errors) {}

    void boolean(const char* name, bool& out) const {
        Value v = data_.get(name);
        if (v.isNil()) return;
        if (v.isBool())
            out = v.asBool();
        else
            refuse(name, v, "a boolean");
    }
    // With `positive` set, zero is refused as well as negative values. NaN and infinity are
    // refused in either case.
    void number(const char* name, double& out, bool positive = false) const {
        Value v = data_.get(name);
        if (v.isNil()) return;
        double n = v.asNumber();
        if (v.isNumber() && std::isfinite(n) && (!positive || n > 0))
            out = n;
        else
            refuse(name, v, positive ? "a positive number" : "a number");
    }
    void integer(const char* name, int& out) const {
        Value v = data_.get(name);
        if (v.isNil()) return;
        double n = v.asNumber();
        // A whole number written as 2.0 is accepted, 2.5 is not. The bound must hold before the
        // cast, because converting a double outside int's range is undefined.
        if (v.isNumber() && std::isfinite(n) && n == std::floor(n) && std::fabs(n) < 1e9)
            out = static_cast<int>(n);
        else
            refuse(name, v, "an integer");
    }
    // `out` stays empty when the field is absent or refused, so a caller can tell "not given" from
    // 0. Both ends are allowed: with a maximum of 50400, 50400 passes and 50401 does not.
    void integerIn(const char* name, std::optional<int>& out, int min, int max) const {
        Value v = data_.get(name);
        if (v.isNil()) return;
        double n = v.asNumber();
        // No finiteness test is needed here: NaN fails the comparison with its floor, and infinity
        // fails the range.
        if (v.isNumber() && n == std::floor(n) && n >= min && n <= max)
            out = static_cast<int>(n);
        else
            refuse(name, v, ("an integer from " + std::to_string(min) + " to " + std::to_string(max)).c_str());
    }
    void text(const char* name, std::string& out) const {
        Value v = data_.get(name);
        if (v.isNil()) return;
        if (v.isText())
            out = v.asText();
        else
            refuse(name, v, "a text");
    }

  private:
    void refuse(const char* name, const Value& v, const char* wanted) const {
        if (errors_)
            errors_->push_back(std::string(where_) + name + " should be " + wanted + ", not " +
                               std::string(platform::kindName(v.kind())) + "; keeping the default");
    }
    const Value& data_;
    std::string_view where_;
    std::vector<std::string>* errors_;
};

}  // namespace

LaunchConfig parseLaunchConfig(const Value& data, std::vector<std::string>* errors) {
    LaunchConfig out;
    // A table with a length is a list and is refused as a whole; an empty table passes and simply
    // yields the defaults.
    if (!data.isTable() || data.length() > 0) {
        if (errors) errors->push_back("launch configuration: not a record; using the defaults");
        return out;
    }
    FieldReader top(data, "launch configuration: ", errors);
    top.integer("DEBUG", out.debug);
    top.boolean("FMT_PRINT", out.fmtPrint);
    top.boolean("PRINT_TO_FILE", out.printToFile);
    top.number("BASE_TIME", out.baseTime, true);
    top.boolean("WAR_DEBUG", out.warDebug);
    top.boolean("SHOW_PANEL_BACKGROUND", out.showPanelBackground);
    top.boolean("USE_FRAMEWORK", out.useFramework);
    top.boolean("SHOW_FPS", out.showFps);
    // UTC-12:00 to UTC+14:00 are the zones there are.
    top.integerIn("SERVER_UTC_OFFSET", out.serverUtcOffset, -12 * 3600, 14 * 3600);

    Value design = data.get("DESIGN_RESOLUTION");
    if (design.isTable()) {
        // Starts from the defaults, so a partial record is completed field by field: one giving
        // just a width of 720 results in 720 by 960 with the fixed-height policy.
        DesignResolution d;
        FieldReader in(design, "launch configuration: DESIGN_RESOLUTION.", errors);
        in.number("width", d.width, true);
        in.number("height", d.height, true);
        in.text("policy", d.policy);
        in.number("fixedWidthMaxRatio", d.fixedWidthMaxRatio, true);
        // A policy that was not text has already been reported and left at the default, so it
        // passes here without a second complaint. The match is exact, including case.
        if (d.policy != kFixedHeight && d.policy != kFixedWidth) {
            if (errors)
                errors->push_back("launch configuration: DESIGN_RESOLUTION.policy \"" + d.policy +
                                  "\" is unknown; keeping the default");
            d.policy = std::string(kFixedHeight);
        }
        out.designResolution = d;
    } else if (!design.isNil() && errors) {
        errors->push_back(
            "launch configuration: DESIGN_RESOLUTION should be a record; "
            "keeping the default");
    }
    return out;
}

LaunchConfig parseLaunchConfigText(std::string_view text, std::vector<std::string>* errors) {
    auto data = parseDataText(text, "launch configuration", errors);
    return data ? parseLaunchConfig(*data, errors) : LaunchConfig{};
}

bool developerBuild() { return QORBLE_DEVELOPER_BUILD; }

void keepShippedDebugSwitches(LaunchConfig& updated, const LaunchConfig& shipped,
                              std::vector<std::string>* errors) {
    auto keep = [&](const char* name, auto& field, const auto& value) {
        // The comparison has to come before the assignment, after which the two would always be
        // equal.
        if (field != value && errors)
            errors->push_back(std::string("launch configuration: the updated copy's ") + name +
                              " is ignored; debug switches come from the shipped one");
        // Assigned whether or not a complaint was recorded, so the rule also holds when `errors`
        // is null.
        field = value;
    };
    keep("DEBUG", updated.debug, shipped.debug);
    keep("FMT_PRINT", updated.fmtPrint, shipped.fmtPrint);
    keep("WAR_DEBUG", updated.warDebug, shipped.warDebug);
}

std::string fitPolicyFor(const DesignResolution& design, double frameWidth, double frameHeight) {
    // Written as negated comparisons so that a NaN size keeps the policy too, and no division by
    // zero follows.
    if (!(frameWidth > 0) || !(frameHeight > 0)) return design.policy;
    // With the default ratio of 1.34, a 1024 by 768 frame (1.333) is fitted by width, while 1136
    // by 640 (1.775) keeps the design policy.
    if (frameWidth / frameHeight <= design.fixedWidthMaxRatio) return std::string(kFixedWidth);
    return design.policy;
}

}  // namespace qorble
