#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIFactory.h"
#include "window/RendererFixture.h"

namespace {

using Engine::GameObject;
using Engine::UIFactory;
using Engine::Vector2;

// Notes what the frame delivered to components.
class Probe : public Engine::Component {
public:
    bool backPressed = false;
    std::vector<bool> focus;
    void Update() override { backPressed = backPressed || Engine::Input::GetKeyDown(Engine::KeyCode::Escape); }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
};

class WindowInputTest : public RendererFixture {
protected:
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    void Mouse(Uint32 type, Vector2 canvasPoint) {
        const Vector2 at = backend->view().ToWindow(canvasPoint);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<int>(at.x);
            event.motion.y = static_cast<int>(at.y);
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
        }
        Push(event);
    }
    bool Deliver() {
        const bool open = backend->PumpEvents(runtime);
        runtime.RunFrame();
        return open;
    }
};

// Escape is the back key; the window's focus going and coming is the focus moment; closing the
// window ends the pumping.
TEST_F(WindowInputTest, KeysFocusAndClosingReachTheGame) {
    Probe& probe = runtime.activeScene().CreateGameObject("Probe").AddComponent<Probe>();
    // The window's own events of opening (its first focus among them) go first.
    for (int i = 0; i < 5; ++i) {
        SDL_Delay(20);
        Deliver();
    }
    probe.focus.clear();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Push(key);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    EXPECT_TRUE(Deliver());
    EXPECT_TRUE(probe.backPressed);
    EXPECT_EQ(probe.focus, (std::vector<bool>{false, true}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Deliver());
}

// A press that drags on a scroll view scrolls it and is no tap of the button under the finger;
// a press and release in place is.
TEST_F(WindowInputTest, DraggingAScrollViewScrollsItWithoutATap) {
    GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920});
    GameObject& view = UIFactory::Box(canvas.transform(), "View", {0.5f, 0.5f}, {400, 400});
    UIFactory::AddImage(view, "Red");
    GameObject& content = runtime.activeScene().CreateGameObject("Content", &view.transform());
    Engine::RectTransform& box = Engine::RectTransform::Of(content);
    box.anchorMin = {0, 1};
    box.anchorMax = {1, 1};
    box.pivot = {0.5f, 1};
    box.sizeDelta = {0, 1200};
    Engine::ScrollRect& scroll = view.AddComponent<Engine::ScrollRect>();
    scroll.content = &box;
    int clicks = 0;
    // Low enough in the view to stay inside it once dragged up.
    UIFactory::MakeButton(content.transform(), "Row", {0.5f, 0.8f}, {400, 100}, {}, "", [&clicks] { ++clicks; });
    runtime.RunFrame();

    GameObject& rowObject = content.transform().Find("Row")->gameObject();
    const Vector2 row = Engine::RectTransform::Of(rowObject).WorldRect().center();
    Mouse(SDL_MOUSEBUTTONDOWN, row);
    Mouse(SDL_MOUSEMOTION, row + Vector2{0, 60});
    Mouse(SDL_MOUSEMOTION, row + Vector2{0, 200});
    Mouse(SDL_MOUSEBUTTONUP, row + Vector2{0, 200});
    Deliver();
    Deliver();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(box.anchoredPosition.y, 200.0f, 2.0f);

    const Vector2 moved = Engine::RectTransform::Of(rowObject).WorldRect().center();
    Mouse(SDL_MOUSEBUTTONDOWN, moved);
    Mouse(SDL_MOUSEBUTTONUP, moved);
    Deliver();
    EXPECT_EQ(clicks, 1);
}

// Holding the mouse button on a button is a hold, frame after frame, until it is let go; dragging
// along a slider moves its value with the pointer.
TEST_F(WindowInputTest, HoldsAndSlidersFollowTheMouse) {
    GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920});
    Engine::Button& button = UIFactory::MakeButton(canvas.transform(), "Hold", {0.5f, 0.8f}, {300, 150}, {}, "", {});
    float held = 0.0f;
    int releases = 0;
    button.onHold.AddListener([&held](float seconds) { held = seconds; });
    button.onRelease.AddListener([&releases] { ++releases; });
    GameObject& track = UIFactory::Box(canvas.transform(), "Track", {0.5f, 0.3f}, {600, 80});
    UIFactory::AddImage(track, "Green");
    Engine::Slider& slider = track.AddComponent<Engine::Slider>();
    runtime.RunFrame();

    const Vector2 at = Engine::RectTransform::Of(button.gameObject()).WorldRect().center();
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    for (int i = 0; i < 30; ++i) Deliver();
    EXPECT_GT(held, 0.4f);
    EXPECT_EQ(releases, 0);
    Mouse(SDL_MOUSEBUTTONUP, at);
    Deliver();
    EXPECT_EQ(releases, 1);

    const Engine::Rect bar = Engine::RectTransform::Of(track).WorldRect();
    Mouse(SDL_MOUSEBUTTONDOWN, {bar.x + 30, bar.center().y});
    Mouse(SDL_MOUSEMOTION, {bar.x + bar.width * 0.75f, bar.center().y});
    Deliver();
    EXPECT_NEAR(slider.value(), 0.75f, 0.02f);
    Mouse(SDL_MOUSEBUTTONUP, {bar.x + bar.width * 0.75f, bar.center().y});
    Deliver();
}

// Text typed while a field is focused goes into it; backspace takes the last character back.
TEST_F(WindowInputTest, TypedTextGoesToTheFocusedField) {
    GameObject& canvas = Engine::Canvas::CreateScreenCanvas(runtime.activeScene(), "Canvas", {1080, 1920});
    GameObject& box = UIFactory::Box(canvas.transform(), "Name", {0.5f, 0.5f}, {400, 100});
    UIFactory::AddImage(box, "Blue");
    Engine::InputField& field = box.AddComponent<Engine::InputField>();
    runtime.RunFrame();
    field.ActivateInputField();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ab\xC3\xA9");
    Push(text);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    Push(back);
    Deliver();
    EXPECT_EQ(field.text(), "ab");
}

}  // namespace
