#pragma once
// The message bus: named messages with zero, one or two typed arguments and strict
// signature checking. Every listener of a name has one signature; adding or posting
// with another throws, and these two errors are the only exceptions the game lets
// travel. Listeners stay for the life of the Application (there is no removal); one
// that touches a scene object holds a Ref and does nothing once the object is gone.
//
//   Messenger::AddListener<>("MESSAGE_ADCONFIG_READY", [] { … });
//   Messenger::AddListener<AdSdkError>("MESSAGE_ADSDK_ERROR_EVENT", [](AdSdkError e) { … });
//   Messenger::Broadcast("MESSAGE_ADCONFIG_READY");
//   Messenger::Broadcast<AdSdkError>("MESSAGE_ADSDK_ERROR_EVENT", AdSdkError::fetch_remoteconfig_error);
//
// The table lives in the running Application; its first use creates the scene object
// "MessengerHelper", whose disabling (at shutdown) empties the table.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "runtime/Callback.h"

namespace engine {
class Application;
}

namespace ninefold {

class MessengerHelper;

class Messenger {
  public:
    class ListenerException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    template <class... Args>
    static void AddListener(const std::string& name, std::type_identity_t<Callback<Args...>> listener) {
        static_assert(sizeof...(Args) <= 2, "the bus carries at most two arguments");
        Table* table = CurrentTable();
        if (!table) return;
        Entry& entry = OnListenerAdding(*table, name, typeid(Callback<Args...>), CallbackName<Args...>());
        if (!entry.list) entry.list = std::make_shared<List<Args...>>();
        static_cast<List<Args...>&>(*entry.list).members.push_back(std::move(listener));
    }

    // The argument types are those given or deduced; a text literal posts a std::string.
    template <class... Args>
    static void Broadcast(const std::string& name, const Args&... args) {
        static_assert(sizeof...(Args) <= 2, "the bus carries at most two arguments");
        Table* table = CurrentTable();
        if (!table) return;
        OnBroadcasting(name);
        auto it = table->eventTable.find(name);
        if (it == table->eventTable.end() || !it->second.list) return;
        if (it->second.type != std::type_index(typeid(Callback<BusArg<Args>...>)))
            throw CreateBroadcastSignatureException(name);
        // Held while calling: a listener may add listeners or empty the table.
        std::shared_ptr<ListBase> keep = it->second.list;
        auto& members = static_cast<List<BusArg<Args>...>&>(*keep).members;
        // Listeners added during this post are heard from the next post on.
        size_t count = members.size();
        for (size_t i = 0; i < count; ++i) {
            Callback<BusArg<Args>...> member = members[i];
            if (member) member(args...);
        }
    }

    // Removes every name that is not permanent (nothing is, so every name).
    static void Cleanup();
    static void Cleanup(engine::Application& app);

    // Names with at least one listener, for tools and tests.
    static size_t NameCount();

  private:
    template <class T>
    struct BusArgOf {
        using type = T;
    };
    template <class T>
    using BusArg = typename BusArgOf<std::decay_t<T>>::type;

    struct ListBase {
        virtual ~ListBase() = default;
    };
    template <class... Args>
    struct List : ListBase {
        std::vector<Callback<Args...>> members;
    };
    struct Entry {
        std::type_index type = typeid(void);
        std::string typeName;
        std::shared_ptr<ListBase> list;
    };

    // The bus's state inside one Application.
    struct Table {
        std::map<std::string, Entry> eventTable;
        std::vector<std::string> permanentMessages;
        engine::Ref<MessengerHelper> messengerHelper;
        bool started = false;
    };

    static Table* CurrentTable();
    static Entry& OnListenerAdding(Table& table, const std::string& name, const std::type_info& type,
                                   const std::string& typeName);
    static void OnBroadcasting(const std::string& name);
    static BroadcastException CreateBroadcastSignatureException(const std::string& name);
};

template <>
struct Messenger::BusArgOf<const char*> {
    using type = std::string;
};
template <>
struct Messenger::BusArgOf<char*> {
    using type = std::string;
};

}  // namespace ninefold
