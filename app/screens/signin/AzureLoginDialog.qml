import QtQuick
import Trelmane.Screens

// Microsoft's sign-in page in a dialog; ends with the redirect address it caught.
SignInDialog {
    objectName: "azureLoginDialog"
    brand: SignInDialogController.Microsoft
}
