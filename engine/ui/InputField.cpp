/*
 * Edits one line of text in whichever field holds the shared focus pointer. Typed text passes
 * through Filter and then SetValue, which cuts it to the limit, updates the label and tells the
 * change handler. Only one field is focused at a time, since Focus first ends the other's editing.
 * The caret is drawn by adding a bar to the label, so the stored value doesn't contain it.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Time.h"

namespace engine {

namespace {
size_t CountChars(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx; counting the other bytes counts characters,
    // so a two-byte letter counts once.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

InputField::InputField(std::string name_) : Image(std::move(name_)) {
    sizeDelta = {700, 120};
    color = Color(0.1f, 0.12f, 0.2f, 1);
    auto label = std::make_shared<Text>("Text");
    label->Stretch(24, 12, 24, 12);
    label->vAlign = VAlign::Middle;
    label->wrap = false;
    label->rich = false;
    label->color = Color::Rgb(0xF2F4F8);
    textLabel = static_cast<Text*>(AddChild(label));
    auto ph = std::make_shared<Text>("Placeholder");
    ph->Stretch(24, 12, 24, 12);
    ph->vAlign = VAlign::Middle;
    ph->wrap = false;
    ph->color = Color::Rgb(0xAFAFAF);
    placeholder = static_cast<Text*>(AddChild(ph));
}

InputField::~InputField() {
    // Leaves no pointer to a destroyed field for later keyboard calls; the end handler doesn't run
    // here.
    if (focused == this)
        focused = nullptr;
}

std::string InputField::Filter(const std::string& in) const {
    std::string out;
    for (unsigned char c : in) {
        if (c == '\n' || c == '\r' || c == '\t')
            continue;
        // A minus passes only as the first character of an empty field: typing 4-2 there gives 42.
        // Text given straight to SetValue isn't filtered.
        if (content == Content::Integer && !(std::isdigit(c) || (c == '-' && out.empty() && value.empty())))
            continue;
        if (content == Content::Alphanumeric && !(c < 0x80 && std::isalnum(c)))
            continue;
        out += static_cast<char>(c);
    }
    return out;
}

void InputField::SetValue(const std::string& v, bool notify) {
    std::string next = v;
    if (characterLimit > 0) {
        // Cut whole characters only.
        size_t chars = 0, i = 0;
        for (; i < next.size(); ++i) {
            if ((static_cast<unsigned char>(next[i]) & 0xC0) != 0x80) {
                // Stopping at the first byte of the character after the limit keeps all bytes of
                // the last one. With a limit of 2, a one-byte letter followed by a two-byte one
                // keeps 3 bytes.
                if (chars == static_cast<size_t>(characterLimit))
                    break;
                ++chars;
            }
        }
        next.resize(i);
    }
    // Compared after the cut, so text that changes nothing within the limit doesn't call the
    // handler.
    if (next == value)
        return;
    value = std::move(next);
    Refresh();
    if (notify && onValueChanged)
        onValueChanged(value);
}

void InputField::Refresh() {
    if (textLabel)
        textLabel->SetText(value);
    if (placeholder)
        placeholder->SetActive(value.empty());
}

void InputField::Focus() {
    if (focused == this)
        return;
    // Runs the other field's end handler and stops its text input before this field starts its
    // own.
    Unfocus();
    focused = this;
    caretTime = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StartTextInput();
}

void InputField::Unfocus() {
    InputField* f = focused;
    if (!f)
        return;
    // Cleared before the handler runs, so the handler finds no field focused and may focus
    // another.
    focused = nullptr;
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_StopTextInput();
    if (f->textLabel)
        f->textLabel->SetText(f->value);
    if (f->onEndEdit)
        f->onEndEdit(f->value);
}

void InputField::TypeText(const std::string& utf8) {
    InputField* f = focused;
    if (!f)
        return;
    std::string add = f->Filter(utf8);
    if (add.empty())
        return;
    if (f->characterLimit > 0 && CountChars(f->value) >= static_cast<size_t>(f->characterLimit))
        return;
    f->SetValue(f->value + add);
}

void InputField::Backspace() {
    InputField* f = focused;
    if (!f || f->value.empty())
        return;
    std::string v = f->value;
    size_t i = v.size() - 1;
    // Steps back over continuation bytes to the character's first byte, so no broken UTF-8 stays
    // behind.
    while (i > 0 && (static_cast<unsigned char>(v[i]) & 0xC0) == 0x80)
        --i;
    v.resize(i);
    f->SetValue(v);
}

void InputField::Submit() {
    Unfocus();
}

void InputField::OnClick(const PointerEvent&) {
    if (GroupInteractable())
        Focus();
}

void InputField::OnDisable() {
    if (focused == this)
        Unfocus();
}

void InputField::Update(float) {
    caretTime += Time::UnscaledDeltaTime();
    if (!textLabel)
        return;
    // A caret blinks at the end of the text while editing.
    bool caret = IsFocused() && static_cast<int>(caretTime * 2) % 2 == 0;
    if (IsFocused())
        Time::RequestFrame();
    textLabel->SetText(caret ? value + "|" : value);
    if (placeholder)
        placeholder->SetActive(value.empty() && !IsFocused());
}

}  // namespace engine
