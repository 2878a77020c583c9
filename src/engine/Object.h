#pragma once
// Base of everything in a scene that others may hold a weak handle to.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Shared between an object and every Ref to it; the object clears it when it dies.
struct LifeToken {
    Object* object = nullptr;
};

class Object {
  public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifeToken>& Token() const { return token_; }

  private:
    std::shared_ptr<LifeToken> token_;
};

// A weak handle: tests false once its object is gone. Hold other scene objects through
// Ref rather than raw pointers that could outlive a frame.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: Ref r = nullptr reads naturally
    Ref(T* object) {        // NOLINT: implicit, like a pointer
        if (object) {
            token_ = static_cast<const Object*>(object)->Token();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

    T* Get() const { return token_ && token_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        token_.reset();
        ptr_ = nullptr;
    }

  private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

template <class T>
Ref<T> MakeRef(T* object) {
    return Ref<T>(object);
}

}  // namespace engine
