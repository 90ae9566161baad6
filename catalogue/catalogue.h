#pragma once

// The element catalogue: records, their detail texts, table positions and categories, the
// numeric properties with their units, and the state of matter at a temperature.
#include "catalogue/detail_text.h"
#include "catalogue/element_catalogue.h"
#include "catalogue/element_record.h"
#include "catalogue/numeric_properties.h"
#include "catalogue/state_of_matter.h"
#include "catalogue/units.h"
