#pragma once
// Field tables: a record lists its fields once, in declaration order, and that one list drives the
// JSON reader and writer and any other reader that sets fields by position or name (the script text
// format, generated code). A field is its name and a member pointer.
//
//     struct Sample {
//         Platform::NullableString Name;
//         int TargetIndex = -1;
//         PLATFORM_RECORD(Sample, Name, TargetIndex)
//     };
//
//     struct Derived : Sample {
//         float Duration = 0;
//         PLATFORM_RECORD_DERIVED(Derived, Sample, Duration)   // Duration, then Name, TargetIndex
//     };
//
// Put the macro last in the class body (it leaves the access at public). Only the fields listed are
// read and written; a field left out (a layout cache, a private flag) keeps its default on reading.
// A derived table lists the class's own fields first and then the base's, so a chain of bases ends
// with the root's fields.
//
// Reuse by another format: ForEachField<T> gives each field's name and member pointer at compile
// time; VisitFieldAt / VisitFieldNamed hand a visitor the live member of an object, typed:
//
//     Platform::VisitFieldAt(command, i, [&](auto& member) { SetFromText(member, parts[i]); });

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Platform {

/// One field of a record: its name and where it lives in `TOwner` (the record or one of its bases).
template <class TOwner, class TValue>
struct Field {
    using Owner = TOwner;
    using Value = TValue;

    std::string_view Name;
    TValue TOwner::*Member;

    /// The member of `object` (any class derived from the owner).
    constexpr TValue& Get(TOwner& object) const { return object.*Member; }
    /// The member of `object` (any class derived from the owner).
    constexpr const TValue& Get(const TOwner& object) const { return object.*Member; }
};

/// Makes a field entry; used by the PLATFORM_RECORD macros and by hand-written tables.
template <class TOwner, class TValue>
constexpr Field<TOwner, TValue> MakeField(std::string_view name, TValue TOwner::*member)
{
    return {name, member};
}

/// A record: a class with a field table (`static constexpr auto PlatformFields()` returning a tuple of Field).
template <class T>
concept Record = requires { T::PlatformFields(); };

/// The field table of record `T` as a tuple of Field, own fields first, then the bases'.
template <Record T>
constexpr auto FieldsOf()
{
    return T::PlatformFields();
}

/// Number of fields of record `T`, bases included.
template <Record T>
constexpr std::size_t FieldCount()
{
    return std::tuple_size_v<decltype(T::PlatformFields())>;
}

/// Calls `visitor(field)` for every Field of `T` in table order.
template <Record T, class Visitor>
constexpr void ForEachField(Visitor&& visitor)
{
    constexpr auto fields = T::PlatformFields();
    std::apply([&](const auto&... field) { (visitor(field), ...); }, fields);
}

/// The names of the fields of `T`, in table order.
template <Record T>
constexpr std::array<std::string_view, FieldCount<T>()> FieldNames()
{
    std::array<std::string_view, FieldCount<T>()> names{};
    std::size_t i = 0;
    ForEachField<T>([&](const auto& field) { names[i++] = field.Name; });
    return names;
}

/// Calls `visitor(member)` with the field at table position `index` of `object`; false when out of range.
template <Record T, class Visitor>
bool VisitFieldAt(T& object, std::size_t index, Visitor&& visitor)
{
    std::size_t i = 0;
    bool found = false;
    ForEachField<T>([&](const auto& field) {
        if (i++ == index) {
            found = true;
            visitor(field.Get(object));
        }
    });
    return found;
}

/// Calls `visitor(member)` with the field of `object` named `name`; false when there is none.
template <Record T, class Visitor>
bool VisitFieldNamed(T& object, std::string_view name, Visitor&& visitor)
{
    bool found = false;
    ForEachField<T>([&](const auto& field) {
        if (!found && field.Name == name) {
            found = true;
            visitor(field.Get(object));
        }
    });
    return found;
}

/// Calls `visitor(name, member)` for every field of `object` in table order.
template <Record T, class Visitor>
void ForEachFieldOf(T& object, Visitor&& visitor)
{
    ForEachField<T>([&](const auto& field) { visitor(field.Name, field.Get(object)); });
}

}  // namespace Platform

// ---- macro machinery: one token per field, the name taken from the member's own spelling ----

#define PLATFORM_DETAIL_PARENS ()
#define PLATFORM_DETAIL_EXPAND(...) PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(PLATFORM_DETAIL_EXPAND4(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND4(...) PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(PLATFORM_DETAIL_EXPAND3(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND3(...) PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(PLATFORM_DETAIL_EXPAND2(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND2(...) PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(PLATFORM_DETAIL_EXPAND1(__VA_ARGS__))))
#define PLATFORM_DETAIL_EXPAND1(...) __VA_ARGS__
#define PLATFORM_DETAIL_FOR_EACH(macro, type, ...) \
    __VA_OPT__(PLATFORM_DETAIL_EXPAND(PLATFORM_DETAIL_FOR_EACH_HELPER(macro, type, __VA_ARGS__)))
#define PLATFORM_DETAIL_FOR_EACH_HELPER(macro, type, first, ...) \
    macro(type, first) __VA_OPT__(PLATFORM_DETAIL_FOR_EACH_AGAIN PLATFORM_DETAIL_PARENS(macro, type, __VA_ARGS__))
#define PLATFORM_DETAIL_FOR_EACH_AGAIN() PLATFORM_DETAIL_FOR_EACH_HELPER
#define PLATFORM_DETAIL_FIELD(type, member) , std::make_tuple(::Platform::MakeField(#member, &type::member))

/// Declares the field table of `type` (put last in the class body): the listed members, in order.
#define PLATFORM_RECORD(type, ...)                                                         \
public:                                                                                    \
    static constexpr auto PlatformFields()                                                 \
    {                                                                                      \
        return std::tuple_cat(std::tuple<>{} PLATFORM_DETAIL_FOR_EACH(PLATFORM_DETAIL_FIELD, type, __VA_ARGS__)); \
    }

/// Declares the field table of `type` derived from record `base`: the listed members, then the base's table.
#define PLATFORM_RECORD_DERIVED(type, base, ...)                                           \
public:                                                                                    \
    static constexpr auto PlatformFields()                                                 \
    {                                                                                      \
        return std::tuple_cat(std::tuple<>{} PLATFORM_DETAIL_FOR_EACH(PLATFORM_DETAIL_FIELD, type, __VA_ARGS__), \
                              base::PlatformFields());                                     \
    }
