#pragma once

// The element catalogue: records, their detail texts, table positions and categories.
#include "catalogue/detail_text.h"
#include "catalogue/element_catalogue.h"
#include "catalogue/element_record.h"
