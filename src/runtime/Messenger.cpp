/*
 * Keeps the bus's listener table in the running Application and guards the signature of each name.
 * The AddListener and Broadcast templates fetch the table through CurrentTable, which sets it up
 * on first use; OnListenerAdding then finds or makes the name's entry, and the template appends
 * the listener to its list. Cleanup and NameCount test HasStorage first, so neither creates a
 * table.
 */
#include "runtime/Messenger.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "runtime/MessengerHelper.h"

namespace ninefold {

Messenger::Table* Messenger::CurrentTable() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app) {
        engine::LogError("Messenger used while no application is running");
        return nullptr;
    }
    Table& table = app->Storage<Table>();
    if (!table.started) {
        // Set before the helper is created, so a use of the bus during that creation would find
        // the table started and make no second helper.
        table.started = true;
        table.eventTable.clear();
        table.permanentMessages.clear();
        engine::GameObject* go = app->scene().CreateObject("MessengerHelper");
        table.messengerHelper = go->AddComponent<MessengerHelper>();
    }
    return &table;
}

Messenger::Entry& Messenger::OnListenerAdding(Table& table, const std::string& name,
                                              const std::type_info& type, const std::string& typeName) {
    auto [it, added] = table.eventTable.try_emplace(name);
    Entry& entry = it->second;
    // An entry without a list has no signature yet, and the first listener sets it. After an
    // AddListener<int>, adding a bool listener under the same name throws and leaves the entry
    // unchanged.
    if (entry.list && entry.type != std::type_index(type)) {
        std::string text = fmt::format(
            "Attempting to add listener with inconsistent signature for event type {0}. Current listeners "
            "have type "
            "{1} and listener being added has type {2}",
            name, entry.typeName, typeName);
        throw ListenerException(text);
    }
    if (!entry.list) {
        entry.type = std::type_index(type);
        entry.typeName = typeName;
    }
    return entry;
}

void Messenger::OnBroadcasting(const std::string&) {}

Messenger::BroadcastException Messenger::CreateBroadcastSignatureException(const std::string& name) {
    return BroadcastException(fmt::format(
        "Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.", name));
}

void Messenger::Cleanup() {
    if (engine::Application* app = engine::Application::CurrentOrNull()) Cleanup(*app);
}

void Messenger::Cleanup(engine::Application& app) {
    if (!app.HasStorage<Table>()) return;
    Table& table = app.Storage<Table>();
    // Names are gathered first because erasing from the map inside the range-for would invalidate
    // the iterator the loop stands on.
    std::vector<std::string> doomed;
    for (auto& [name, entry] : table.eventTable) {
        bool permanent = false;
        for (auto& keep : table.permanentMessages) permanent = permanent || keep == name;
        if (!permanent) doomed.push_back(name);
    }
    for (auto& name : doomed) table.eventTable.erase(name);
}

size_t Messenger::NameCount() {
    engine::Application* app = engine::Application::CurrentOrNull();
    if (!app || !app->HasStorage<Table>()) return 0;
    return app->Storage<Table>().eventTable.size();
}

}  // namespace ninefold
