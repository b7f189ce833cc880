#pragma once

#include <string>
#include <vector>

#include "core/Game.h"

namespace QX::Generics {

struct EditorMethodsList_Pc {
    /// One entry of a method list: a target, a method and at most one argument.
    using MethodsList = Call;
};

/// Methods that scene data names, in order. Copies share their entries, so a routine can take one by value.
class MethodList {
public:
    void read(const Node& node, const ReadContext& context);
    void copyFrom(const MethodList& original, const CopyMap& copies) { calls_.copyFrom(original.calls_, copies); }

    const std::vector<EditorMethodsList_Pc::MethodsList>& entries() const { return calls_.calls(); }
    int size() const { return countOf(entries()); }
    bool empty() const { return entries().empty(); }

protected:
    void readChecked(const Node& node, const ReadContext& context, CallResult::Kind result,
                     const std::type_info* supplied);

private:
    void checkArguments(const Node& node) const;

    CallList calls_;
};

/// A method list in which a method with another result than `kResult` is an error at load.
template <CallResult::Kind kResult, class... Supplied>
class MethodListOf : public MethodList {
public:
    // NOLINTNEXTLINE(bugprone-derived-method-shadowing-base-method): a field is read as its declared type.
    void read(const Node& node, const ReadContext& context) {
        const std::type_info* supplied = nullptr;
        ((supplied = &typeid(Supplied)), ...);
        readChecked(node, context, kResult, supplied);
    }
};

/// Bool steps, or conditions.
using StepList = MethodListOf<CallResult::Kind::Flag>;
using IntMethodList = MethodListOf<CallResult::Kind::Whole>;
using FloatMethodList = MethodListOf<CallResult::Kind::Decimal>;
using TextMethodList = MethodListOf<CallResult::Kind::Text>;
/// Bool steps that are handed a text.
using TextReaderList = MethodListOf<CallResult::Kind::Flag, std::string>;

/// The ways to call a method list. An entry whose target is gone is passed over.
struct CallMethods_Pc {
    /// What a list can hand a method's parameter. A list may not name a method that it cannot hand anything.
    enum ValueKind { kNoValue, kWhole, kObject, kText, kDecimal, kSound };

    static int CheckValueType(const std::type_info& param);
    static void Call_A_Method(const MethodList& list);
    /// Stops at the first that answers false.
    static bool Call_A_Method_Only_Boolean(const StepList& list);
    /// Polls one entry.
    static bool Call_One_Bool_Method(const StepList& list, int value);
    static bool Call_BoolMethod_CheckIfReturnTrue(const StepList& list, int value);
    /// Hands entry i the text `codes[i]`, or an empty one when `codes` is short. Stops at the first false.
    static bool Call_A_Method_LoadInfoPlayer(const TextReaderList& list, const std::vector<std::string>& codes);
    static std::string Call_One_String_Method(const TextMethodList& list, int whichMethod,
                                              const std::string& defaultResult = {});
    /// These call every entry and give the last answer.
    static float Call_A_Method_Only_Float(const FloatMethodList& list, float defaultResult = 0);
    static int Call_A_Method_Only_Int(const IntMethodList& list, int defaultResult = 0);
};

/// Polls each step once a frame until it answers true, then goes on to the next, a frame later.
/// An empty list ends at once.
Routine pollInOrder(StepList steps);

}  // namespace QX::Generics
