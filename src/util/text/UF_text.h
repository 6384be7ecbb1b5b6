#pragma once
// The text half of UF: fractions and ratios, worked-solution builders, equation layouts,
// word lists and letters, bearings, data arrays to text and the diagram helpers.
// UF_strwidth.h (text width on a Graphics surface) is included separately by drawing code.
#include "UF_bearings.h"
#include "UF_data.h"
#include "UF_diagram.h"
#include "UF_equations.h"
#include "UF_fractions.h"
#include "UF_solution.h"
#include "UF_words.h"
