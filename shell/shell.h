#pragma once

// The application shell: start-up and lifetime, the window services the windows rely on,
// the failure policy, fonts and the conversion of layout units.
#include "shell/classic_look.h"
#include "shell/fonts.h"
#include "shell/forms_runtime.h"
#include "shell/on_screen.h"
#include "shell/twips.h"
#include "shell/window_factory.h"
