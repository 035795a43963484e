#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

// A call from a lower part of the game to a higher one, which would otherwise include it.
// Every link is declared in Links.h and set once in the game's wiring; one that is called
// while unset logs a warning once and answers its fallback (the start-up report is the error).
class LinkBase {
 public:
  explicit LinkBase(const char* name) : name_(name) { All().push_back(this); }
  LinkBase(const LinkBase&) = delete;
  LinkBase& operator=(const LinkBase&) = delete;

  const char* Name() const { return name_; }
  virtual bool IsSet() const = 0;
  virtual void Clear() = 0;

  static std::vector<LinkBase*>& All() {
    static std::vector<LinkBase*> all;
    return all;
  }
  static std::vector<std::string> UnsetNames() {
    std::vector<std::string> names;
    for (const LinkBase* link : All())
      if (!link->IsSet()) names.emplace_back(link->Name());
    return names;
  }

 protected:
  ~LinkBase() = default;
  void reportUnset() const {
    if (reported_) return;
    reported_ = true;
    Log::Warning(std::string("Link ") + name_ + " was called but is not set");
  }

 private:
  const char* name_;
  mutable bool reported_ = false;
};

template <class Signature>
class Link;

template <class R, class... Args>
class Link<R(Args...)> final : public LinkBase {
 public:
  using Function = std::function<R(Args...)>;

  explicit Link(const char* name, Function fallback = {}) : LinkBase(name), fallback_(std::move(fallback)) {}

  void Set(Function target) { target_ = std::move(target); }
  bool IsSet() const override { return bool(target_); }
  void Clear() override { target_ = nullptr; }

  R operator()(Args... args) const {
    if (target_) return target_(std::forward<Args>(args)...);
    reportUnset();
    if (fallback_) return fallback_(std::forward<Args>(args)...);
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  Function target_;
  Function fallback_;
};
