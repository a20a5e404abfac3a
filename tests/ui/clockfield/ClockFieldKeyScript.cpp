/*
 * Turns a blank-separated script into calls on a ClockFieldEditor and counts the acts it refuses.
 * PlayScript cuts the script at each blank and hands every nonempty piece to PlayAct. PlayAct
 * tries these in order: a single character, Space, the prefixed acts Click=, Set= and Paste=, and
 * last the fixed names in Commands. Only typed characters and pastes can be refused. An unknown
 * name throws std::invalid_argument, and acts played before it stay applied.
 */
#include "ClockFieldKeyScript.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace tarvell::ui::testing {
namespace {

// Lets paste text carry blanks and line breaks without splitting the script: "a\sb" gives "a b".
// Any other backslash, including a trailing one, is kept as it is.
std::string Unescaped(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'n')) {
            out += text[i + 1] == 's' ? ' ' : '\n';
            // Skips the escape letter, which was already replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Built once, on the first call, as a function-local static. Its keys view string literals, so
// they outlive the map.
const std::map<std::string_view, std::function<void(ClockFieldEditor&)>>& Commands()
{
    static const std::map<std::string_view, std::function<void(ClockFieldEditor&)>> commands{
        {"Left", [](ClockFieldEditor& e) { e.moveLeft(false); }},
        {"Right", [](ClockFieldEditor& e) { e.moveRight(false); }},
        {"Home", [](ClockFieldEditor& e) { e.moveHome(false); }},
        {"End", [](ClockFieldEditor& e) { e.moveEnd(false); }},
        {"ShiftLeft", [](ClockFieldEditor& e) { e.moveLeft(true); }},
        {"ShiftRight", [](ClockFieldEditor& e) { e.moveRight(true); }},
        {"ShiftHome", [](ClockFieldEditor& e) { e.moveHome(true); }},
        {"ShiftEnd", [](ClockFieldEditor& e) { e.moveEnd(true); }},
        {"Bksp", [](ClockFieldEditor& e) { e.backspace(); }},
        {"Del", [](ClockFieldEditor& e) { e.deleteForward(); }},
        {"Cut", [](ClockFieldEditor& e) { e.cutSelection(); }},
        {"All", [](ClockFieldEditor& e) { e.selectAll(); }},
        {"Esc", [](ClockFieldEditor& e) { e.abandonChanges(); }},
        {"Clear", [](ClockFieldEditor& e) { e.clear(); }},
        {"Focus",
         [](ClockFieldEditor& e) {
             // Focus remembers the text first and then selects all, in that order.
             e.rememberText();
             e.selectAll();
         }},
    };
    return commands;
}

// Returns whether the act was refused.
bool PlayAct(ClockFieldEditor& editor, std::string_view act)
{
    // Checked first, so a one-letter act never reaches the name table. The cast keeps bytes above
    // 127 from becoming negative code points.
    if (act.size() == 1) {
        return !editor.typeCharacter(static_cast<unsigned char>(act.front()));
    }
    if (act == "Space") {
        return !editor.typeCharacter(U' ');
    }
    if (act.starts_with("Click=")) {
        // std::stoi throws on text with no leading number and stops parsing at the first
        // non-digit, so "Click=3x" puts the caret on 3.
        editor.moveTo(std::stoi(std::string(act.substr(6))), false);
        return false;
    }
    if (act.starts_with("Set=")) {
        // Set= text is not unescaped, so it cannot hold a blank, and it is never counted as
        // refused.
        editor.setText(act.substr(4));
        return false;
    }
    if (act.starts_with("Paste=")) {
        return !editor.paste(Unescaped(act.substr(6)));
    }
    const auto command = Commands().find(act);
    if (command == Commands().end()) {
        throw std::invalid_argument("unknown act in script: " + std::string(act));
    }
    command->second(editor);
    return false;
}

} // namespace

int PlayScript(ClockFieldEditor& editor, std::string_view script)
{
    int refused = 0;
    while (!script.empty()) {
        // Two blanks in a row yield an empty act, which the check below skips.
        const std::size_t blank = script.find(' ');
        const std::string_view act = script.substr(0, blank);
        if (!act.empty() && PlayAct(editor, act)) {
            ++refused;
        }
        // After the last act, or a trailing blank, the rest is empty and the loop ends.
        script = blank == std::string_view::npos ? std::string_view{} : script.substr(blank + 1);
    }
    return refused;
}

} // namespace tarvell::ui::testing
