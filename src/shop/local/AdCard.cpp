/*
 * Shows full-screen ads, banners and MRec views for the local services, which reach it through the
 * presenter pointer it registers on creation. Play stores the showing, stops time and sound and
 * starts a countdown that OnUpdate runs down. End, called by the countdown or as an operation,
 * resumes the game and reports to the showing's callback. Banner and MRec views are independent of
 * this and keep their own click callbacks.
 */
#include <map>
#include <optional>
#include <utility>

#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ProgressBar.h"
#include "engine/fields/Fields.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "platform/local/LocalServices.h"

namespace vx {
namespace {

/// Draws the local ads. Like a real ad, the full-screen card puts the game into the background while it is up.
class AdCard : public Component, private AdPresenter {
public:
    Ref<Object> card;
    /// One is shown each time, in turn.
    std::vector<Ref<Object>> posters;
    Ref<Label> countdown;
    Ref<ProgressBar> progress;
    /// Shown on an ad that pays only when it is watched to its end.
    Ref<Object> rewardHint;
    Ref<Image> banner;
    Ref<Image> mrec;
    float seconds = 5;

    void Describe(Fields& f) override {
        f.Require("card", card);
        f.Require("posters", posters);
        f.Require("countdown", countdown);
        f.Require("progress", progress);
        f.Require("rewardHint", rewardHint);
        f.Require("banner", banner);
        f.Require("mrec", mrec);
        f.Add("seconds", seconds);
        f.Operation("End", this, &AdCard::End);
        f.Operation("Click", this, &AdCard::Click);
    }

private:
    void OnCreate() override {
        LocalContext* local = FindLocalServices();
        // A presenter already in place is kept, and OnDestroy clears the pointer only if it is its
        // own, so a second card cannot unregister the first.
        if (local && !local->adPresenter) local->adPresenter = this;
    }

    void OnDestroy() override {
        LocalContext* local = FindLocalServices();
        if (local && local->adPresenter == this) local->adPresenter = nullptr;
    }

    void OnUpdate() override {
        if (!IsPlaying()) return;
        // The countdown uses real time because Play has set the time scale to 0.
        ShowTimeLeft(_secondsLeft - Time::RealDelta());
        if (_secondsLeft <= 0) End(true);
    }

    bool IsPlaying() const override { return _showing.has_value(); }

    void Play(Showing showing) override {
        // With 3 posters and 4 earlier showings, 4 % 3 picks index 1; without posters the modulo
        // is never reached.
        for (std::size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == _shownCount % posters.size());
        ++_shownCount;
        rewardHint->SetActive(showing.isRewarded);
        _showing = std::move(showing);
        ShowTimeLeft(seconds);
        card->SetActive(true);

        // The scale must be read before it is set to 0, or End would restore 0.
        _timeScale = Time::Scale();
        Time::SetScale(0);
        AudioMixer::SetPaused(true);
        Service<World>().SendFocus(false);
        Service<World>().SendPause(true);
    }

    void End(bool watched) override {
        if (!IsPlaying()) return;
        card->SetActive(false);
        // A scene load that ended meanwhile has set the scale it wants.
        if (Time::Scale() == 0) Time::SetScale(_timeScale);
        AudioMixer::SetPaused(false);
        Service<World>().SendPause(false);
        Service<World>().SendFocus(true);
        // _showing is emptied before the callback runs, so the callback may start another ad and a
        // repeated End does nothing.
        std::exchange(_showing, {})->ended(watched);
    }

    void ShowView(AdFormat format, std::uint32_t backgroundRgba, std::function<void()> clicked) override {
        // Red is in the highest byte: 0xff800040 gives red 1, green about 0.5, blue 0 and alpha
        // about 0.25.
        const auto channel = [=](int shift) { return static_cast<float>(backgroundRgba >> shift & 0xff) / 255; };
        View(format).SetColor({channel(24), channel(16), channel(8), channel(0)});
        View(format).GetObject().SetActive(true);
        _viewClicked[format] = std::move(clicked);
    }

    void HideView(AdFormat format) override { View(format).GetObject().SetActive(false); }

    void Click(bool isMRec) {
        // A full-screen ad takes the click whatever isMRec says. The callback is copied, so it
        // stays alive even if it ends the ad that holds it; a view that was never shown yields an
        // empty one.
        const auto clicked = IsPlaying() ? _showing->clicked : _viewClicked[isMRec ? AdFormat::MRec : AdFormat::Banner];
        if (clicked) clicked();
    }

    Image& View(AdFormat format) const { return format == AdFormat::MRec ? *mrec : *banner; }

    void ShowTimeLeft(float left) {
        _secondsLeft = left;
        countdown->SetText(std::to_string(CeilToInt(left)));
        // With 5 seconds in all and 3.2 left, the label reads 4 and the bar stands at 0.36.
        progress->SetValue(1 - left / seconds);
    }

    std::optional<Showing> _showing;
    std::map<AdFormat, std::function<void()>> _viewClicked;
    float _secondsLeft = 0;
    float _timeScale = 1;
    std::size_t _shownCount = 0;
};

VX_REGISTER(AdCard);

}  // namespace
}  // namespace vx
