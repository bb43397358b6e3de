#pragma once
// Base of every backend response record.
#include "online/transport/ResponseParams.h"

class BaseResponse : public Framework::Network::ResponseParams {};
