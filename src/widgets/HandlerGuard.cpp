/*
 * Runs a handler and turns the errors it throws into an error box, returning whether it finished.
 */
#include "widgets/HandlerGuard.h"

#include "base/Error.h"
#include "base/Reasons.h"
#include "widgets/Dialogs.h"

#include <new>

bool runHandler(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const AppError &error) {
        Dialogs::current().error(error.message());
    } catch (const std::bad_alloc &) {
        Dialogs::current().error(Reasons::text("ReasonOutOfMemory"));
    } catch (const std::exception &error) {
        Dialogs::current().error(QString::fromLocal8Bit(error.what()));
    }
    return false;
}
