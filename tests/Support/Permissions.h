#pragma once

/// File permissions do not bind the superuser until it gives up the capabilities to override them. While
/// `bound` is true this process, root or not, is held to the permissions of the files it opens.
void SetBoundByPermissions(bool bound);
