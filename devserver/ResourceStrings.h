#pragma once

#include "Request.h"

// The French texts of the app, by their English keys.
namespace ResourceStrings {

void addTo(EndpointTable &table);

} // namespace ResourceStrings
