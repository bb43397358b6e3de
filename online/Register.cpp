/*
 * Describes two components to the engine's reflection, both based on its Behaviour: the settings
 * component with seven fields, and the message processor by type alone. Each field string is
 * spelled like the member whose pointer follows it.
 */
#include "online/Register.h"

#include "engine/core/Reflection.h"
#include "online/messages/MessageProcess.h"
#include "online/messages/NetworkConfigComp.h"

namespace tavimor {

void RegisterOnline() {
    engine::Reflect<NetworkConfigComp>("NetworkConfigComp")
        .Base<engine::Behaviour>()
        .Field("Environment", &NetworkConfigComp::Environment)
        .Field("UserAgent", &NetworkConfigComp::UserAgent)
        .Field("UseEncryptMessage", &NetworkConfigComp::UseEncryptMessage)
        .Field("EncryptKey", &NetworkConfigComp::EncryptKey)
        .Field("EncryptIV", &NetworkConfigComp::EncryptIV)
        .Field("UseHashMessage", &NetworkConfigComp::UseHashMessage)
        .Field("HashKey", &NetworkConfigComp::HashKey);
    engine::Reflect<MessageProcess>("MessageProcess").Base<engine::Behaviour>();
}

}  // namespace tavimor
