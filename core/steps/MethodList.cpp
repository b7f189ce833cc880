/*
 * Reads lists of methods from scene data and calls them. Reading checks each entry's parameter
 * type, and for typed lists its result kind too, so a mismatch fails at load and the callers can
 * use the matching field of CallResult without a test. The callers differ in how they combine the
 * answers: all must be true, one by index, or the last one given. pollInOrder builds on the call
 * by index to run a list over many frames.
 */
#include "core/steps/MethodList.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"

namespace QX::Generics {

namespace {

std::string_view describe(CallResult::Kind kind) {
    switch (kind) {
        case CallResult::Kind::Flag:
            return "true or false";
        case CallResult::Kind::Whole:
            return "a whole number";
        case CallResult::Kind::Decimal:
            return "a decimal";
        case CallResult::Kind::Text:
            return "a text";
        case CallResult::Kind::None:
            break;
    }
    // The switch has no default label, so a compiler can warn when a new kind is left out.
    return "nothing";
}

// Each answer replaces the one before: 3, then a missing target, then 7 gives 7. The starting
// value comes back only when no entry has a target.
template <class T>
T lastAnswer(const MethodList& list, T CallResult::*answer, T value) {
    for (const Call& entry : list.entries()) {
        if (entry.hasTarget()) value = entry.invoke().*answer;
    }
    return value;
}

/// Names the line of the entry, or of the list when the entry has none of its own.
[[noreturn]] void failAt(const Node& list, int index, const std::string& what) {
    if (hasIndex(list.items, index)) list.items[index].fail(what);
    list.fail(what);
}

}  // namespace

void MethodList::read(const Node& node, const ReadContext& context) {
    calls_.read(node, context, nullptr);
    checkArguments(node);
}

void MethodList::checkArguments(const Node& node) const {
    for (int i = 0; i < size(); ++i) {
        const Call& entry = entries()[i];
        // A method without a parameter needs no argument, so it passes.
        if (!entry.parameterType() ||
            CallMethods_Pc::CheckValueType(*entry.parameterType()) != CallMethods_Pc::kNoValue)
            continue;
        failAt(node, i,
               fmt::format("a method list hands over a whole number, an object, a text, a decimal or "
                           "a sound, and {} takes none of these",
                           entry.methodName()));
    }
}

void MethodList::readChecked(const Node& node, const ReadContext& context, CallResult::Kind result,
                             const std::type_info* supplied) {
    calls_.read(node, context, supplied);
    // Arguments are checked before results, so a method that is wrong in both is reported for its
    // argument.
    checkArguments(node);
    for (int i = 0; i < size(); ++i) {
        const Call& entry = entries()[i];
        if (entry.resultKind() == result) continue;
        failAt(node, i,
               fmt::format("this list needs methods that answer {}, and {} answers {}", describe(result),
                           entry.methodName(), describe(entry.resultKind())));
    }
}

int CallMethods_Pc::CheckValueType(const std::type_info& param) {
    static const std::array<std::pair<const std::type_info*, ValueKind>, 6> kKinds{{
        {&typeid(int), kWhole},
        {&typeid(Ref<SceneObject>), kObject},
        {&typeid(Asset<Template>), kObject},
        {&typeid(std::string), kText},
        {&typeid(float), kDecimal},
        {&typeid(Asset<AudioClip>), kSound},
    }};
    // Compares the type_info objects and not their addresses, which may differ for one type. The
    // match is exact: a double is not taken for a float and gives kNoValue.
    const auto kind = std::ranges::find_if(kKinds, [&](const auto& known) { return *known.first == param; });
    return kind == kKinds.end() ? kNoValue : kind->second;
}

void CallMethods_Pc::Call_A_Method(const MethodList& list) {
    for (const Call& entry : list.entries()) entry.invoke();
}

bool CallMethods_Pc::Call_A_Method_Only_Boolean(const StepList& list) {
    // An entry without a target counts as true, and so does an empty list. Entries after the first
    // false are not called.
    return std::ranges::all_of(list.entries(),
                               [](const Call& entry) { return !entry.hasTarget() || entry.invoke().flag; });
}

bool CallMethods_Pc::Call_One_Bool_Method(const StepList& list, int value) {
    // An index outside the list throws std::out_of_range.
    const Call& entry = list.entries().at(value);
    if (entry.hasTarget()) return entry.invoke().flag;
    logInfo("{} is not a boolean Method", entry.methodName());
    // True lets pollInOrder move on; false would keep it on this entry for as long as the target
    // is missing.
    return true;
}

bool CallMethods_Pc::Call_BoolMethod_CheckIfReturnTrue(const StepList& list, int value) {
    return Call_One_Bool_Method(list, value);
}

bool CallMethods_Pc::Call_A_Method_LoadInfoPlayer(const TextReaderList& list, const std::vector<std::string>& codes) {
    for (int i = 0; i < list.size(); ++i) {
        const Call& entry = list.entries()[i];
        // Codes go by position, even past a missing target: with codes a, b, c and the second
        // target gone, the third entry still gets c.
        const std::string code = entryOrNone(codes, i);
        if (entry.hasTarget() && !entry.invoke(&code).flag) return false;
    }
    return true;
}

std::string CallMethods_Pc::Call_One_String_Method(const TextMethodList& list, int whichMethod,
                                                   const std::string& defaultResult) {
    const Call& entry = list.entries().at(whichMethod);
    return entry.hasTarget() ? entry.invoke().text : defaultResult;
}

float CallMethods_Pc::Call_A_Method_Only_Float(const FloatMethodList& list, float defaultResult) {
    return lastAnswer(list, &CallResult::decimal, defaultResult);
}

int CallMethods_Pc::Call_A_Method_Only_Int(const IntMethodList& list, int defaultResult) {
    return lastAnswer(list, &CallResult::whole, defaultResult);
}

// The list is taken by value so that it stays valid when the caller's own list goes away with its
// scene.
Routine pollInOrder(StepList steps) {
    for (int i = 0; i < steps.size(); ++i) {
        // The references point into this routine's frame, which stays alive during the wait. A
        // step is called again on each poll, so it must bear repeated calls until it answers true.
        co_await until([&] { return CallMethods_Pc::Call_One_Bool_Method(steps, i); });
    }
}

}  // namespace QX::Generics
