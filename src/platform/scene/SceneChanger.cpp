#include "platform/scene/SceneChanger.h"

#include "platform/display/Shapes.h"
#include "platform/display/Stage.h"

namespace mv {

Scene::Scene(const SceneSetup& setup)
    : view_(setup.view ? setup.view : std::make_shared<Group>()), name_(setup.name), scope_(setup.runtime) {}

Scene::~Scene() {
  // Cancelled before the view is removed, so end listeners run while the view is still in place.
  scope_.cancelAll();
  view_->removeSelf();
}

SceneChanger::SceneChanger(Runtime& runtime, Group& parent)
    : runtime_(runtime), scope_(runtime), host_(std::make_shared<Group>()) {
  host_->name = "scenes";
  parent.insert(0, host_);
  runtime_.addAfterTickListener(scope_, [this] { applyPending(); });
}

SceneChanger::~SceneChanger() {
  // Comes first because the after-tick listener and the fade's onComplete both capture this.
  scope_.cancelAll();
  old_.reset();
  current_.reset();
  host_->removeSelf();
}

void SceneChanger::registerScene(const std::string& name, SceneFactory factory) {
  if (factory) factories_[name] = std::move(factory);
}

bool SceneChanger::hasScene(const std::string& name) const { return factories_.count(name) > 0; }

bool SceneChanger::gotoScene(const std::string& name, bool crossFade) {
  if (!hasScene(name)) return false;
  // Only the latest request is kept: two calls before a tick show just the second screen.
  pending_ = Request{name, crossFade};
  return true;
}

void SceneChanger::finishFade() {
  if (!old_) return;
  runtime_.cancel(fade_);
  fade_ = {};
  // A fade cut short would otherwise leave the new screen half transparent.
  if (current_) current_->view().alpha = 1;
  old_.reset();
  if (blocker_) blocker_->removeSelf();
}

void SceneChanger::applyPending() {
  if (applying_) return;
  applying_ = true;
  // A screen may ask for another while it is being built; follow a few such hops.
  for (int hops = 0; pending_ && hops < 8; ++hops) {
    const Request r = *pending_;
    pending_.reset();
    auto it = factories_.find(r.name);
    if (it == factories_.end()) continue;
    finishFade();

    Ref<Group> view = newGroup(*host_);
    view->name = r.name;
    const SceneFactory factory = it->second;  // the factory may re-register itself
    std::unique_ptr<Scene> next = factory(SceneSetup{runtime_, view, r.name});
    if (!next) {
      view->removeSelf();
      continue;
    }
    std::unique_ptr<Scene> prev = std::move(current_);
    current_ = std::move(next);
    currentName_ = r.name;
    // The screen left stops at once: nothing it started (timers, transitions, alerts,
    // transfers) runs after the switch, even while its picture fades out below.
    if (prev) prev->scope().cancelAll();

    if (r.crossFade && prev) {
      old_ = std::move(prev);
      current_->view().alpha = 0;
      if (!blocker_) {
        const Stage* s = host_->stage();
        const double w = s ? s->contentWidth() : 320, h = s ? s->contentHeight() : 568;
        auto rect = std::make_shared<Rect>(w * 4, h * 4);
        rect->isVisible = false;
        rect->isHitTestable = true;
        rect->name = "scene fade";
        rect->addTouchListener([](const TouchEvent&) { return true; });
        blocker_ = rect;
      }
      // Under the incoming screen, over the one leaving: the new screen takes touches
      // from the moment it is built, the old one takes none.
      host_->insert(host_->numChildren() - 1, blocker_);
      TweenParams p;
      p.alpha = 1;
      p.time = kCrossFadeMs;
      p.onComplete = [this] { finishFade(); };
      fade_ = runtime_.transitionTo(scope_, current_->viewRef(), p);
    } else {
      prev.reset();
    }
    if (onChanged_) onChanged_(currentName_);
  }
  applying_ = false;
}

}  // namespace mv
