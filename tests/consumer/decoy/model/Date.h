// The application's own model/Date.h: a folder and a header of the most
// common names, on the application's include path before the library's.
// Nothing of the library may ever include it.
#error "a header of house included the application's own model/Date.h"
