/*
 * Turns a declaration and the call's arguments into one outgoing message. send reads each field's
 * argument, applies its derivation, fallback and kind rule, and collects the results in a table.
 * That table goes straight to NetCenterMgr, or through sendWithArrays when a field is a list. A
 * request that is refused on the way returns nothing, and function wraps the same path for dynamic
 * callers.
 */
#include "app/net_service/Request.h"

#include <cstdlib>
#include <string>

#include "app/Config.h"
#include "app/net/MsgID.h"
#include "app/net/NetCenterMgr.h"
#include "app/utils/Misc.h"
#include "app/utils/ToString.h"
#include "platform/host/CSendDataHelper.h"

namespace qorble::req {

namespace detail {
void declarationError(const char*) { std::abort(); }
}  // namespace detail

namespace {

using platform::CSendDataHelper;

std::string_view messageName(const Declaration& d) { return MsgID::nameOf(d.id); }

// Ids as all their digits: "%.14g" would round 123456789012345.
Value textOfValue(const Value& v) { return v.isNumber() ? Value(digitsText(v.asNumber())) : v; }

// Record forms look the field's input up by name in the first argument. Positional forms use the
// place of the name in the declaration: with inputs roleId and index, a field reading index takes
// arguments[1], or nil when only one argument was given.
Value input(const Declaration& d, const Field& f, const platform::Args& arguments) {
    if (d.form == Form::Record) {
        return arguments.empty() ? Value() : arguments.front().get(f.input);
    }
    for (std::size_t i = 0; i < d.inputCount; ++i)
        if (d.inputs[i] == f.input) return i < arguments.size() ? arguments[i] : Value();
    return Value();
}

// The value of a scalar field, nil when it is left out.
Value scalar(const Field& f, Value v) {
    switch (f.kind) {
        case Kind::TextOf:
            return textOfValue(v);
        case Kind::NumberOf: {
            auto number = v.toNumber();
            return number ? Value(*number) : Value();
        }
        case Kind::YesNo:
            // Nil also ends as 0 here, so this kind never triggers the required check in send.
            return (v.isBool() && v.asBool()) || (v.isNumber() && v.asNumber() != 0) ? 1 : 0;
        case Kind::Number:
        case Kind::Text:
        case Kind::Constant:
        case Kind::Texts:
            return v;
    }
    return v;
}

// The array form: the parameter object in the declared order, lists as arrays of texts.
MsgId sendWithArrays(const Declaration& d, const Value& fields) {
    auto params = CSendDataHelper::CreateParamsObj();
    for (std::size_t i = 0; i < d.fieldCount; ++i) {
        const Field& f = d.fields[i];
        const Value v = fields.get(f.name);
        if (f.kind == Kind::Texts) {
            auto array = CSendDataHelper::CreateArrayObj();
            if (const auto& list = v.asTable()) {
                for (const Value& element : list->array()) {
                    Value id = textOfValue(element);
                    if (id.isText())
                        CSendDataHelper::AddStringToParamObj(array, "", id.asText());
                    else
                        Misc::print(PRINT_NET, "request", messageName(d), f.name,
                                    "drops an element that is no id:", element.toText());
                }
            } else if (!v.isNil()) {
                Misc::print(PRINT_NET, "request", messageName(d), f.name, "is no list");
            }
            // Added even when the list is absent or is no list, so the receiver gets an empty
            // array under this name.
            CSendDataHelper::AddObjToParamObj(params, f.name, array);
        } else if (v.isNumber() && f.kind != Kind::Text && f.kind != Kind::TextOf) {
            // Text kinds skip this branch, so a number in such a field goes as its digits: 5
            // becomes "5".
            CSendDataHelper::AddNumberToParamObj(params, f.name, v.asNumber());
        } else if (Value t = textOfValue(v); t.isText()) {
            CSendDataHelper::AddStringToParamObj(params, f.name, t.asText());
        } else if (!v.isNil()) {
            Misc::print(PRINT_NET, "request", messageName(d), "drops the field", f.name,
                        platform::kindName(v.kind()));
        }
    }
    if (!NetCenterMgr::SendClientRequest(d.id, params)) return std::nullopt;
    return d.id;
}

}  // namespace

MsgId send(const Declaration& d, const platform::Args& arguments) {
    if (d.developerOnly && !developerBuild()) {
        Misc::print(PRINT_NET, "request", messageName(d), "not sent: developer builds only");
        return std::nullopt;
    }
    // A whole record declares no fields, so it must leave before the loop, which would build an
    // empty table.
    if (d.form == Form::WholeRecord)
        return NetCenterMgr::Send(d.id, arguments.empty() ? Value() : arguments.front());

    Value fields = Value::table();
    for (std::size_t i = 0; i < d.fieldCount; ++i) {
        const Field& f = d.fields[i];
        Value v = f.kind == Kind::Constant ? Value() : input(d, f, arguments);
        // The order matters: the derivation sees the raw argument, even nil, and the fallback then
        // fills whatever is still nil. A constant takes its number from that fallback.
        if (f.derive) v = f.derive(v);
        if (v.isNil() && f.fallback.set) v = f.fallback.value();
        v = scalar(f, std::move(v));
        // Tested after the kind rule, so a NumberOf field whose value does not read as a number
        // also stops the request.
        if (v.isNil() && f.required) {
            Misc::print(PRINT_NET, "request", messageName(d), "not sent: no value for", f.name);
            return std::nullopt;
        }
        fields.set(f.name, std::move(v));
    }
    return d.arrayForm ? sendWithArrays(d, fields) : NetCenterMgr::Send(d.id, fields);
}

platform::Function function(const Declaration& declaration) {
    // The declaration is captured by reference and must outlive the returned function.
    return [&declaration](const platform::Args& arguments) -> Value {
        MsgId id = send(declaration, arguments);
        return id ? Value(*id) : Value();
    };
}

}  // namespace qorble::req
