/*
 * Collects options as they are constructed, and reads their numbers by the same rules as script
 * words.
 */
#include "tools/drive/Option.h"

#include "tools/drive/ScriptLine.h"

namespace drive {

Option::Option(std::string_view name, std::string_view valueName, std::string_view help, Action action)
    : name(name), valueName(valueName), help(help), action(action) {
    all().push_back(this);
}

std::vector<Option*>& Option::all() {
    // Being local, the list exists before the first option registers, whichever source file is
    // initialised first.
    static std::vector<Option*> options;
    return options;
}

int Option::whole() const {
    return ScriptLine(value.value_or(""), {}).whole();
}

float Option::number() const {
    return ScriptLine(value.value_or(""), {}).number();
}

}  // namespace drive
