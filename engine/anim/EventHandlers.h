#pragma once
#include <functional>
#include <string>
#include <unordered_map>

// Functions an animation's events call by name (the receivers of "OnMidPlay" and the like).
class EventHandlers {
 public:
  void Set(const std::string& name, std::function<void()> handler) { handlers_[name] = std::move(handler); }
  void Remove(const std::string& name) { handlers_.erase(name); }
  // Calls the handler; an event without one is logged, once per name.
  void Fire(const std::string& name, const std::string& objectName);

 private:
  std::unordered_map<std::string, std::function<void()>> handlers_;
  std::unordered_map<std::string, bool> reported_;
};
