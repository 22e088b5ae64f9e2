#include "state/warning_log.h"

Warning_Log_Record Warning_Log;

void Clear_Warning_Log() {
    Warning_Log.Warning_Count.Zero();
    Warning_Log.Warning_List.Zero();
    Warning_Log.Warning_Kinds = 0;
    Warning_Log.Warning_Text_Printed.Fill(false);
}
