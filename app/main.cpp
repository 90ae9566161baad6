// The process entry: the main window is the start-up window; nothing else runs at start.
#include "shell/forms_runtime.h"
#include "table_window/table_window.h"

int main()
{
    return shell::RunProgram([] { return table_window::CreateForm1(); });
}
