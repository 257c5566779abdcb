#pragma once

// A request function, declared by its message and its fields: what it takes (positional
// arguments or the members of one record), and for each field its name on the wire, its kind
// and the argument it reads. Sending is the one road of every request service: it builds the
// fields from the arguments, hands them to NetCenterMgr (through Send, or as a parameter object
// with arrays when a field is a list) and returns the message id. Nothing is kept between calls.
//
//   namespace EquipService {
//   using namespace req;
//   inline constexpr Request equipStrengthen{MsgID::EQUIP_STRENGTHEN,
//                                            record("equipId", "oneKey"), textOf("equipId"),
//                                            number("oneKey")};
//   }
//   EquipService::equipStrengthen(Value::record({{"equipId", 90017}, {"oneKey", 0}}));
//   viewConst->netFunc = ArenaService::getArenaData.function();   // over dynamic arguments
//
// Declarations are checked while compiling: the message is a constant of the id table, and a
// field that reads an argument the function does not take, or two fields of one name, do not
// build. The C++ call takes at most the declared arguments; the dynamic call ignores extra
// ones. An absent argument leaves its field out; the request is still sent.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/net/MsgID.h"
#include "platform/Value.h"

namespace qorble::req {

using platform::Value;

// The message id a request function returns; nothing when it sent nothing.
using MsgId = std::optional<int>;

enum class Kind : std::uint8_t {
    Number,    // a number: sent as the caller gives it
    Text,      // a text, free text included: sent as the caller gives it, never formatted
    TextOf,    // a number becomes its exact decimal digits ("0", "123456789012345"); a text
               // goes as it is
    NumberOf,  // a value that reads as a number goes as that number; any other is left out
    YesNo,     // 1 for true or a number other than 0, else 0; never left out
    Constant,  // a fixed number, whatever the arguments
    Texts,     // a list, sent as an array of texts in its order; absent, an empty array
};

// A value written in a declaration: a number or a text.
struct Literal {
    bool set = false;
    bool isText = false;
    double number = 0;
    std::string_view text;

    Value value() const { return isText ? Value(text) : Value(number); }
};

struct Field {
    std::string_view name;  // on the wire
    Kind kind = Kind::Number;
    std::string_view input;  // the argument or record member it reads; empty for a constant
    Literal fallback;        // the constant, or the value sent when the argument is absent
    // Derives the value from the argument (nil: absent), applied before the kind's rule.
    Value (*derive)(const Value& input) = nullptr;
    bool required = false;  // absent, the request is not sent

    static consteval Field of(std::string_view name, Kind kind, std::string_view input) {
        Field f;
        f.name = name;
        f.kind = kind;
        f.input = kind == Kind::Constant ? std::string_view() : input.empty() ? name : input;
        return f;
    }

    consteval Field orElse(double number) const {
        Field f = *this;
        f.fallback = {true, false, number, {}};
        return f;
    }
    consteval Field orElse(std::string_view text) const {
        Field f = *this;
        f.fallback = {true, true, 0, text};
        return f;
    }
    consteval Field from(Value (*function)(const Value&)) const {
        Field f = *this;
        f.derive = function;
        return f;
    }
    // Without a value, nothing is sent: no view waits for a reply that cannot come.
    consteval Field orRefuse() const {
        Field f = *this;
        f.required = true;
        return f;
    }
};

// Each builder takes the field's name and, when it differs, the argument it reads.
consteval Field number(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::Number, input);
}
consteval Field text(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::Text, input);
}
consteval Field textOf(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::TextOf, input);
}
consteval Field numberOf(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::NumberOf, input);
}
consteval Field yesNo(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::YesNo, input);
}
consteval Field texts(std::string_view name, std::string_view input = {}) {
    return Field::of(name, Kind::Texts, input);
}
consteval Field constant(std::string_view name, double number) {
    return Field::of(name, Kind::Constant, {}).orElse(number);
}

inline constexpr std::size_t kMaxInputs = 4;
inline constexpr std::size_t kMaxFields = 5;

// How a function takes its inputs.
enum class Form : std::uint8_t {
    Positional,  // f(a, b, ...)
    Record,      // f({a = .., b = ..}); members it does not list are ignored
    WholeRecord  // f(record): every entry of the record is a field, as it is
};

template <Form F, std::size_t N>
struct Inputs {
    std::array<std::string_view, N> names;
    bool developerOnly = false;
};
template <class... S>
consteval Inputs<Form::Positional, sizeof...(S)> args(S... names) {
    return {{std::string_view(names)...}};
}
template <class... S>
consteval Inputs<Form::Record, sizeof...(S)> record(S... members) {
    return {{std::string_view(members)...}};
}
// The members are named for the reader; whatever the record holds is sent.
template <class... S>
consteval Inputs<Form::WholeRecord, sizeof...(S)> wholeRecord(S... members) {
    return {{std::string_view(members)...}};
}
// A request of developer builds only (the build's developer switch): in any other build it
// sends nothing and returns nothing, whatever is read at run time.
template <Form F, std::size_t N>
consteval Inputs<F, N> developerOnly(Inputs<F, N> inputs) {
    inputs.developerOnly = true;
    return inputs;
}

// What a request function is, without its calling shape.
struct Declaration {
    int id = 0;
    Form form = Form::Positional;
    std::array<std::string_view, kMaxInputs> inputs{};
    std::size_t inputCount = 0;
    std::array<Field, kMaxFields> fields{};
    std::size_t fieldCount = 0;
    bool arrayForm = false;  // a list field: the parameter object is built here
    bool developerOnly = false;
};

// Sends one request by the declaration with the call's arguments.
MsgId send(const Declaration& declaration, const platform::Args& arguments);
// The dynamic form: arguments in, the message id (nil for none) out.
platform::Function function(const Declaration& declaration);

namespace detail {
[[noreturn]] void declarationError(const char* why);  // not constexpr: a call fails the build

template <Form F, std::size_t N, class... Fs>
consteval Declaration declare(int id, const Inputs<F, N>& inputs, const Fs&... fields) {
    static_assert(N <= kMaxInputs, "too many arguments for a request function");
    static_assert(sizeof...(Fs) <= kMaxFields, "too many fields for a request function");
    Declaration d;
    d.id = id;
    d.form = F;
    for (std::size_t i = 0; i < N; ++i) d.inputs[i] = inputs.names[i];
    d.inputCount = N;
    d.developerOnly = inputs.developerOnly;
    std::size_t at = 0;
    ((d.fields[at++] = fields), ...);
    d.fieldCount = sizeof...(Fs);
    for (std::size_t i = 0; i < d.fieldCount; ++i) {
        const Field& f = d.fields[i];
        if (f.kind == Kind::Texts) d.arrayForm = true;
        for (std::size_t j = 0; j < i; ++j)
            if (d.fields[j].name == f.name) declarationError("two fields of one name");
        if (f.kind == Kind::Constant) continue;
        bool known = false;
        for (std::size_t j = 0; j < N; ++j) known = known || inputs.names[j] == f.input;
        if (!known) declarationError("a field reads an argument the function does not take");
    }
    if (F == Form::WholeRecord && d.fieldCount != 0)
        declarationError("a whole record is sent as it is: no fields");
    return d;
}
}  // namespace detail

// A request function with its calling shape: positional functions take at most their
// declared arguments, record functions one record.
template <Form F, std::size_t N>
class Request {
  public:
    consteval explicit Request(int id)
        requires(F == Form::Positional && N == 0)
        : declaration_(detail::declare(id, Inputs<Form::Positional, 0>{})) {}
    template <class... Fs>
    consteval Request(int id, const Inputs<F, N>& inputs, const Fs&... fields)
        : declaration_(detail::declare(id, inputs, fields...)) {}

    template <class... A>
        requires(F == Form::Positional && sizeof...(A) <= N)
    MsgId operator()(const A&... arguments) const {
        return send(declaration_, platform::Args{Value(arguments)...});
    }
    MsgId operator()(const Value& members = {}) const
        requires(F != Form::Positional)
    {
        return send(declaration_, platform::Args{members});
    }

    // Refers to this request function: made for the ones that live for the whole run.
    platform::Function function() const { return req::function(declaration_); }
    const Declaration& declaration() const { return declaration_; }
    int id() const { return declaration_.id; }

  private:
    Declaration declaration_;
};

Request(int) -> Request<Form::Positional, 0>;
template <Form F, std::size_t N, class... Fs>
Request(int, const Inputs<F, N>&, const Fs&...) -> Request<F, N>;

}  // namespace qorble::req
