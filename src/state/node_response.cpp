#include "state/node_response.h"

Node_Response_Record Node_Response;
