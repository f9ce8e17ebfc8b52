import QtQuick
import Trelmane.Screens

// Google's sign-in page in a dialog; ends with the redirect address it caught.
SignInDialog {
    objectName: "googleAuthDialog"
    brand: SignInDialogController.Google
}
