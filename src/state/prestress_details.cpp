#include "state/prestress_details.h"

Prestress_Details_Record Prestress_Details;
