#pragma once
// The start of every call: each shared record as a fresh process finds it, so that a run never depends on the
// call before it in the same process. An option a file leaves out has its default, a block a file leaves out is
// empty, and no table holds an earlier pile's values.

void Reset_Shared_Records();
