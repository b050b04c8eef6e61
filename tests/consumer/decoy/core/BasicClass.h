// The application's own core/BasicClass.h, on the application's include
// path before the library's. Nothing of the library may ever include it.
#error "a header of house included the application's own core/BasicClass.h"
