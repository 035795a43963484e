#pragma once
#include <functional>
#include <utility>
#include <vector>

// A multicast callback list. Handlers are called in the order they were added; a
// handler added or removed while the event is being raised takes effect next time.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // owner (optional) lets RemoveAll drop every handler of one object at once.
  int Add(Handler handler, const void* owner = nullptr) {
    handlers_.push_back({nextId_, owner, std::move(handler)});
    return nextId_++;
  }
  Event& operator+=(Handler handler) {
    Add(std::move(handler));
    return *this;
  }
  void Remove(int id) { std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAll(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    if (handlers_.empty()) return;
    std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    int id;
    const void* owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};
