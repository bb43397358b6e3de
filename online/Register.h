#pragma once

namespace online {

// Reflection entries of the backend components (fields a scene may set).
void RegisterOnline();

}  // namespace online
