/*
 * Turns the players' bindings into one line of colon-ended fields and back. The text holds no
 * setting names or counts, so writer and reader must walk the same lists in the same order, and
 * the reader relies on lists that already have their sizes. Reading goes on after a bad field and
 * reports the failure once, at the end.
 */
#include "vehicles/input/BindingsText.h"

#include "core/idioms/Formats.h"
#include "engine/base/Strings.h"

namespace QX::Generics {

namespace {

/// Hands out the fields in order, and remembers whether one was missing or wrong.
class FieldReader {
public:
    explicit FieldReader(const std::string& text) : fields_(split(text, ':')) {}

    // The position moves on even past the last field, so a missing one shows in didFit() although
    // an empty text is returned here.
    std::string text() { return hasIndex(fields_, next_++) ? fields_[next_ - 1] : std::string(); }
    Key key() { return require(keyNamed(text())); }
    float decimal() { return require(parseFloat(text())); }

    int whole(int least, int most) {
        const int value = require(parseInt(text()));
        fits_ = fits_ && value >= least && value <= most;
        return value;
    }

    bool flag() {
        const std::string field = text();
        fits_ = fits_ && (field == "True" || field == "False");
        return field == "True";
    }

    // The colon after the last field leaves one empty piece. A player with 11 buttons, 2 decimals
    // and 1 flag takes 1 + 33 + 2 + 1 = 37 fields: split gives 38 pieces, and next_ must stop at
    // 37.
    bool didFit() const { return fits_ && next_ == countOf(fields_) - 1 && fields_.back().empty(); }

private:
    template <class T>
    T require(std::optional<T> value) {
        fits_ = fits_ && value.has_value();
        return value.value_or(T{});
    }

    std::vector<std::string> fields_;
    int next_ = 0;
    bool fits_ = true;
};

}  // namespace

std::string writeBindings(const std::vector<InfoInputs::ListOfInputs>& players) {
    std::string text;
    // Nothing is escaped, so an axis name must hold no colon.
    const auto add = [&text](const auto& field) { text += fmt::format("{}:", field); };
    for (const InfoInputs::ListOfInputs& player : players) {
        add(player.currentSelectedInputMode);
        for (const auto& button : player.listOfButtons) add(keyName(button._Keycode));
        for (const auto& button : player.listOfButtons) add(button._AxisName);
        for (const auto& button : player.listOfButtons) add(button._AxisPositiveOrNegative);
        for (const auto& setting : player.listOfFloat) add(decimalText(setting._Value));
        for (const auto& setting : player.listOfBool) add(setting.b_State ? "True" : "False");
    }
    return text;
}

bool readBindings(const std::string& text, std::vector<InfoInputs::ListOfInputs>& players) {
    FieldReader fields(text);
    for (InfoInputs::ListOfInputs& player : players) {
        player.currentSelectedInputMode = fields.whole(InfoInputs::kKeyboardMode, InfoInputs::kOtherMode);
        for (auto& button : player.listOfButtons) button._Keycode = fields.key();
        for (auto& button : player.listOfButtons) button._AxisName = fields.text();
        for (auto& button : player.listOfButtons) button._AxisPositiveOrNegative = fields.whole(-1, 1);
        for (auto& setting : player.listOfFloat) setting._Value = fields.decimal();
        for (auto& setting : player.listOfBool) setting.b_State = fields.flag();
    }
    return fields.didFit();
}

}  // namespace QX::Generics
