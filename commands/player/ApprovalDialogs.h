#pragma once
// The game's approver: each proposal is shown in its command's own dialog,
// read-only, and the approver's button answers it.
class CApprovalAskers;

CApprovalAskers& GameApprovalAskers();
