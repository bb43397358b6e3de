/*
 * Fetches a serial by object type, so type must be set before GenID is called.
 */
#include "world/bottles/ObjectBaseHandler.h"

#include "app/Utils.h"

void ObjectBaseHandler::GenID() {
    generateID = Utils::GenerateObjectID(static_cast<int>(type));
}
