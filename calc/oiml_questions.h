// A search that asks for densities: a coroutine that suspends at each question until a driver has
// evaluated the formula at the points it asks for. The searches of the inverse tables are written
// as such (calc/oiml_search.cpp), so that a driver can answer several of them in one evaluation.
#pragma once

#include <array>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <utility>

namespace destimer::oiml {

// The densities a search asks for: at w[0 .. needed - 1], which it needs before it can go on, and
// at w[needed .. count - 1], which it may need next. `answered` of them, from the first, come back
// in `density` (at least the needed ones).
struct Question {
  std::array<double, 3> w{};
  std::size_t count = 0;
  std::size_t needed = 0;
  std::array<double, 3> density{};
  std::size_t answered = 0;
};

// Room for a search's frame beside its lane: the frames of a table's hundreds of thousands of
// searches take no allocation.
struct FrameStore {
  static constexpr std::size_t Size = 2048;
  alignas(std::max_align_t) std::byte bytes[Size];
  bool used = false;
};

class Search {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Question question;
    std::optional<long double> root;

    Search get_return_object() { return Search(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(std::optional<long double> p) { root = p; }
    // A search throws nothing.
    void unhandled_exception() noexcept { std::terminate(); }

    // The frame goes to the store that is the coroutine's first argument, behind a header that
    // says where it went; to the heap only if it does not fit or the store is in use.
    static void* operator new(std::size_t size, FrameStore& store, const auto&... /*arguments*/) {
      std::byte* memory;
      FrameStore* owner = nullptr;
      if (!store.used && size + Header <= FrameStore::Size) {
        memory = store.bytes;
        store.used = true;
        owner = &store;
      } else {
        memory = static_cast<std::byte*>(::operator new(size + Header));
      }
      *reinterpret_cast<FrameStore**>(memory) = owner;
      return memory + Header;
    }
    static void operator delete(void* frame, std::size_t /*size*/) noexcept {
      std::byte* memory = static_cast<std::byte*>(frame) - Header;
      FrameStore* owner = *reinterpret_cast<FrameStore**>(memory);
      if (owner) {
        owner->used = false;
      } else {
        ::operator delete(memory);
      }
    }
    static constexpr std::size_t Header = alignof(std::max_align_t);
  };

  Search() = default;
  explicit Search(Handle handle) : handle_(handle) {}
  Search(Search&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Search& operator=(Search&& other) noexcept {
    if (this != &other) {
      End();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;
  ~Search() { End(); }

  bool Running() const { return handle_ && !handle_.done(); }
  // Runs the search until it asks again or ends.
  void Resume() { handle_.resume(); }
  Question& Asked() { return handle_.promise().question; }
  std::optional<long double> Root() const { return handle_.promise().root; }
  // Frees its frame (for the lane's next search).
  void End() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  Handle handle_;
};

// `co_await Ask{...}` in a search: the question, answered when the search resumes.
struct Ask {
  Ask(std::array<double, 3> points, std::size_t count, std::size_t needed)
      : w(points), count(count), needed(needed) {}
  std::array<double, 3> w;
  std::size_t count;
  std::size_t needed;
  Question* question = nullptr;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Search::Handle handle) noexcept {
    question = &handle.promise().question;
    *question = {w, count, needed, {}, 0};
  }
  const Question& await_resume() const noexcept { return *question; }
};

}  // namespace destimer::oiml
