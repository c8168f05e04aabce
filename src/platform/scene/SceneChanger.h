#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>

#include "platform/display/Group.h"
#include "platform/runtime/Runtime.h"

namespace mv {

// What a screen is built with: the runtime, its own (empty) view group, its name.
struct SceneSetup {
  Runtime& runtime;
  Ref<Group> view;
  std::string name;
};

// One screen. A subclass builds its display objects into view() and creates its
// timers, transitions and listeners with scope(), so that destroying the screen
// removes its view and cancels all of them.
class Scene {
 public:
  explicit Scene(const SceneSetup& setup);
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Group& view() const { return *view_; }
  const Ref<Group>& viewRef() const { return view_; }
  Scope& scope() { return scope_; }
  Runtime& runtime() const { return scope_.runtime(); }
  const std::string& name() const { return name_; }

 private:
  Ref<Group> view_;
  std::string name_;
  Scope scope_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>(const SceneSetup&)>;

// Shows one named screen at a time inside a host group (the lowest child of the
// parent given, so overlays drawn later stay above the screens).
//
// gotoScene() only records the request; it is applied between ticks (after every
// runtime tick, or by calling applyPending()). Applying builds the new screen and ends
// the previous one's scope at once (its timers, transitions, listeners, alerts and
// transfers stop); without a cross-fade the previous screen is destroyed then, with one
// the new screen fades in over kCrossFadeMs above the old one's still picture, which is
// destroyed at the end. While a fade runs the new screen takes touches and the old one
// none. A new request during a fade ends that fade first.
class SceneChanger {
 public:
  static constexpr double kCrossFadeMs = 400;

  SceneChanger(Runtime& runtime, Group& parent);
  ~SceneChanger();

  void registerScene(const std::string& name, SceneFactory factory);
  bool hasScene(const std::string& name) const;
  // False (and nothing happens) when no screen of that name is registered.
  bool gotoScene(const std::string& name, bool crossFade = false);
  void applyPending();
  bool hasPending() const { return pending_.has_value(); }
  bool isFading() const { return static_cast<bool>(old_); }

  // The screen on show ("" and null before the first).
  const std::string& currentName() const { return currentName_; }
  Scene* current() const { return current_.get(); }
  Group& host() const { return *host_; }

  // Called after a screen has been built and shown (its name).
  void setOnSceneChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }

 private:
  struct Request {
    std::string name;
    bool crossFade;
  };
  void finishFade();

  Runtime& runtime_;
  Scope scope_;
  Ref<Group> host_;
  std::map<std::string, SceneFactory> factories_;
  std::optional<Request> pending_;
  std::unique_ptr<Scene> current_;
  std::unique_ptr<Scene> old_;  // fading out under current_
  Ref<DisplayObject> blocker_;
  TweenHandle fade_;
  std::string currentName_;
  std::function<void(const std::string&)> onChanged_;
  bool applying_ = false;
};

}  // namespace mv
