#pragma once
// A one-line text entry: focus on press, typed text from the keyboard, limits and change handlers.

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// An editable text box.
class InputField : public Image {
  public:
    enum class Content { Standard, Integer, Alphanumeric };
    explicit InputField(std::string name = "");
    ~InputField() override;

    const std::string& Value() const { return value; }
    // Sets the text (cut to the limit); the change handler runs when notify.
    void SetValue(const std::string& v, bool notify = true);
    // 0: no limit (counted in characters).
    int characterLimit = 0;
    Content content = Content::Standard;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    // Made by the field: the shown text and the placeholder.
    Text* textLabel = nullptr;
    Text* placeholder = nullptr;

    bool IsFocused() const { return focused == this; }
    void Focus();
    // Ends editing of the focused field, if any.
    static void Unfocus();
    // Keyboard input for the focused field (from the frame loop or a test).
    static void TypeText(const std::string& utf8);
    static void Backspace();
    static void Submit();
    static InputField* Focused() { return focused; }

    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    void OnClick(const PointerEvent& e) override;

  protected:
    void OnDisable() override;
    void Update(float dt) override;

  private:
    std::string Filter(const std::string& in) const;
    void Refresh();
    std::string value;
    float caretTime = 0;
    static inline InputField* focused = nullptr;
};

}  // namespace engine
