/*
 * Hands the caller's reference to the application's queue, which releases it when run.
 */
#include "OruCleaner.h"
#include "OruApplication.h"
#include "OruBaseUnknown.h"

void OruCleaner::DeleteOnTransactionEnd(OruBaseUnknown* object) {
    if (!object)
        return;
    OruApplication::Get().Post([object] { object->Release(); });
}
