#!/usr/bin/env bash
# screens.sh OUTDIR [--locale TAG]... [--software] [--only NAME]...
#
# Takes a picture of every screen, sheet and dialog in each state a user can see, in each
# language (all 14 unless --locale names some), headless and against the local peers only (the
# account-service emulator, the backend stand-in, the OAuth stand-in and the gateway stand-in,
# on free loopback ports): one PNG per screen × state × language as
# OUTDIR/<locale>/<screen>-<state>.png, and OUTDIR/index.html, a contact sheet of all of them.
# The program runs once per language and set of switches, walking a plan
# (engine/src/screens_plan.h) that reaches and saves each picture in turn. The program draws as on
# a desktop, through OpenGL (Mesa's) on a virtual X screen of its own (scripts/with-xvfb.sh);
# --software draws with Qt Quick's software renderer instead, on no screen at all, as the tests do.
# --only takes just the pictures named (as "claws-list"), leaving the others in OUTDIR as they are.
# Exits 1 when a picture could not be taken (its reason is printed); the others are still taken.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/peers.sh
# Nothing reaches past this machine: the outside addresses without a peer here are a closed
# loopback port (with-backend.sh and with-oauth.sh set theirs; this script runs again inside them).
for variable in BACKEND WEBSITE GOOGLE_ACCOUNTS GOOGLE_OAUTH2 MICROSOFT_LOGIN AZURE_RESOURCE_MANAGER \
  GOOGLE_CLOUD_RESOURCE_MANAGER GEOLOCATION; do
  name="TRELMANE_${variable}_URL"
  export "$name=${!name:-http://127.0.0.1:9}"
done

# The pictures. One line each: "<screen>-<state>|<switches>|<steps>[|<steps after>]". The
# steps are plan steps separated by ";", starting on the claws tab with nothing open; the script
# then waits for the screen to settle and saves it, and afterwards presses Escape, takes the steps
# after (closing a dialog, say), closes the pages still open and goes back to the claws tab.
# Pictures with the same switches are taken in one run, in this order, so what one picture's
# steps typed in (the AI keys) is there for the next. The switches are the backend stand-in's,
# then, after "oauth:", the OAuth stand-in's (say "--seed-demo-fleet oauth: --subscriptions 4"),
# then, after "gateway:", switches the gateway stand-in takes besides its reply's (say
# "gateway: --drop-after-deltas 30"), then, after "app:", the program's own environment (say
# "app: TRELMANE_SECRETS_DELAY_MS=150").
# In the steps, {locale} is the language's tag: the languages share one account-service emulator,
# so what must be each run's own (the Google address a guest links) names it. Wait for what the
# picture needs ("waitfor <name>", "waitfor <name> <property>") rather than a fixed time: drawn
# through Mesa's OpenGL on a busy machine, everything takes longer, and a run's first web page
# starts the web engine, which takes 10 s or more there ("waitfor signInPage loaded 60000").
# A screen's issue adds its lines here.
pictures=(
  "shell-claws-data|--seed-demo-fleet|click navItem_nav.claws"
  "shell-settings-data|--seed-demo-fleet|click navItem_nav.settings"
  "shell-account-data|--seed-demo-fleet|click navItem_nav.account"
  "language-sheet-data|--seed-demo-fleet|click languageChip; waitfor languageSheet; wait 400"
  "claws-loading|--seed-demo-fleet --fault 'GET /claws=delay:30000'|waitfor clawsLoading"
  "claws-empty||waitfor clawsEmpty"
  "claws-error|--fault 'GET /claws=500'|waitfor clawsError"
  "claws-list|--seed-demo-fleet|waitfor clawList"
  "claws-provisioning-log|--seed-demo-fleet|click viewAllLogs_*; waitfor clawLogsSheet; wait 400"
  "claws-provisioning|--seed-demo-fleet|waitfor clawList; show provisionSpinner; wait 400"
  "claws-scrolled|--seed-demo-fleet|waitfor clawList; show viewAllLogs_*; wait 400"
  "claws-failed|--seed-demo-fleet|waitfor clawList; scroll clawList 500; scroll clawList 500; scroll clawList 500; show deployFailure_*; wait 400"
  "claws-failed-log|--seed-demo-fleet|waitfor clawList; scroll clawList 500; scroll clawList 500; scroll clawList 500; show failedLogs_*; wait 300; click failedLogs_*; waitfor clawLogsSheet; wait 400"
  "claws-list-short|--seed-demo-fleet|size 1280 480; waitfor clawList; wait 600|size 1280 720"
  "claws-short-scrolled|--seed-demo-fleet|size 1280 480; waitfor clawList; scroll clawList 300; scroll clawList 300; scroll clawList 300; scroll clawList 300; scroll clawList 300; scroll clawList 300; wait 400|size 1280 720"
  "claws-stopping|--seed-demo-fleet --provision-step-seconds 60 --fault 'POST /claws/{id}/stop=delay:60000'|waitfor clawList; click stopButton_*; waitfor stopButton_* busy; wait 400"
  "claws-no-list|--seed-demo-fleet --fault 'GET /claws=null-data'|waitfor clawsError"
  "claws-error-sign-in|--fault 'GET /claws=401'|waitfor clawsError"
  "claws-error-unreachable|app: TRELMANE_BACKEND_URL=http://127.0.0.1:9|waitfor clawsError 15000"
  "claws-account-service-away|app: scripts/with-account-relay.sh refuse|waitfor clawsError 15000"
  "claws-unmounting|--seed-demo-fleet --provision-step-seconds 60 --fault 'DELETE /claws/{id}/mount=delay:60000'|click unmountButton_*; waitfor confirmAccept; wait 300; click confirmAccept; waitfor mountBusy_*; wait 400"
  "claws-mounting|--seed-demo-fleet --provision-step-seconds 60 --fault 'POST /claws/{id}/mount=delay:60000'|click storageEntryCard; waitfor addRemoteButton; wait 300; click addRemoteButton; waitfor kindChip_dropbox; wait 300; click kindChip_dropbox; wait 200; click remoteName; type Team Dropbox; click input_token; type sl.demo-dropbox-access-token-0123; show saveRemote; wait 200; click saveRemote; wait 1200; click appBarBack; wait 800; click unmountButton_*; waitfor confirmAccept; wait 300; click confirmAccept; wait 2000; click mountButton_*; waitfor mountBusy_*; wait 400"
  "storage-mounting|--seed-demo-fleet --provision-step-seconds 90 --fault 'POST /claws/{id}/mount=delay:60000'|click unmountButton_*; waitfor confirmAccept; wait 300; click confirmAccept; wait 2000; click storageEntryCard; waitfor addRemoteButton; wait 300; click addRemoteButton; waitfor kindChip_dropbox; wait 300; click kindChip_dropbox; wait 200; click remoteName; type Team Dropbox; click input_token; type sl.demo-dropbox-access-token-0123; show saveRemote; wait 200; click saveRemote; wait 1200; show mountButton; click mountButton; wait 600; show mountSection; wait 300"
  "claws-mounting-from-storage|--seed-demo-fleet --provision-step-seconds 90 --fault 'POST /claws/{id}/mount=delay:60000'|waitfor mountBusy_*; wait 400"
  "model-picker-models|--seed-demo-fleet|click aiEntryCard; waitfor addKey_claude; wait 600; click addKey_claude; waitfor apiKey; wait 300; click apiKey; type sk-ant-api03-demo-0123456789abcdef; click saveKey; wait 1200; click addKey_claude; waitfor apiKey; wait 300; click apiKey; type sk-ant-api03-demo-zyxwvutsrq987654; click saveKey; wait 1200; click appBarBack; wait 800; click modelSelector_*; waitfor modelPickerSheet; wait 400"
  "model-picker-keys|--seed-demo-fleet|click modelSelector_*; waitfor modelPickerSheet; wait 300; click modelTile_1; waitfor keyViewBack; wait 400"
  "ai-unconfigured|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600"
  "ai-add-key|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600; click addKey_claude; waitfor apiKey; wait 300; click apiKey; type sk-ant-api03-demo-0123456789abcdef; wait 300"
  "ai-configured|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600; click addKey_claude; waitfor apiKey; wait 300; click apiKey; type sk-ant-api03-demo-0123456789abcdef; click saveKey; wait 1200; click addKey_openai; waitfor apiKey; wait 300; click apiKey; type sk-proj-demo-abcdefghijklmnop4321; click saveKey; wait 1200"
  "ai-edit-key|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600; click editKey; waitfor apiKey; wait 400"
  "ai-delete-key|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600; click deleteKey; waitfor confirmAccept; wait 400"
  "ai-long-key-name|--seed-demo-fleet --provision-outcome completes|click aiEntryCard; waitfor addKey_claude; wait 600; click addKey_claude; waitfor keyName; wait 300; click keyName; key Ctrl+A; type sk-ant-api03-Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7Zq7xy; click apiKey; type sk-ant-api03-demo-long-name-0123; click saveKey; wait 1200"
  "ai-store-unreadable|app: scripts/with-locked-keyring.sh|click aiEntryCard; waitfor aiStoreErrorBanner; wait 600"
  "ai-add-key-refused|app: scripts/with-locked-keyring.sh|click aiEntryCard; waitfor addKey_claude; wait 600; click addKey_claude; waitfor apiKey; wait 300; click apiKey; type sk-ant-api03-demo-0123456789abcdef; click saveKey; waitfor keySaveError 10000; wait 300"
  "storage-store-unreadable|app: scripts/with-locked-keyring.sh|waitfor storageEntryCard; click storageEntryCard; waitfor storeErrorBanner; wait 400"
  "account-guest|--seed-demo-fleet|click navItem_nav.account; waitfor profileCard"
  "link-account-anonymous|--seed-demo-fleet|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor linkAccountScreen; wait 600"
  "account-signout-confirm|--seed-demo-fleet|click navItem_nav.account; waitfor signOutRow; click signOutRow; waitfor confirmAccept; wait 300"
  "account-signed-out|--seed-demo-fleet --provision-outcome fails|click navItem_nav.account; waitfor signOutRow; click signOutRow; waitfor confirmAccept; click confirmAccept; wait 1500"
  "account-service-away|app: scripts/with-account-relay.sh refuse|click navItem_nav.account; waitfor profileNotice 15000; wait 400"
  "account-keyring-locked|app: TRELMANE_SECRETS_LOCKED=1|click navItem_nav.account; waitfor profileNotice 15000; wait 400"
  "account-signing-in|app: scripts/with-account-relay.sh hang|click navItem_nav.account; waitfor profileLoading; wait 400"
  "claws-delete-confirm|--seed-demo-fleet|click deleteButton_*; waitfor confirmAccept; wait 300"
  "deploy-default|--seed-demo-fleet|click clawsDeployButton; waitfor deployName; wait 400"
  "deploy-flyio|--seed-demo-fleet|click clawsDeployButton; waitfor provider_flyio; wait 600; show provider_flyio; click provider_flyio; wait 500; show method_docker; wait 300"
  "claws-deleting|--seed-demo-fleet --fault 'DELETE /claws/{id}=delay:60000'|click deleteButton_*; waitfor confirmAccept; click confirmAccept; waitfor clawDeletingDialog"
  "google-dialog|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 800|click? signInClose"
  "microsoft-dialog|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.settings; waitfor loginWithMicrosoftButton; wait 1500; show loginWithMicrosoftButton; click loginWithMicrosoftButton; waitfor signInPage loaded 60000; wait 800|click? signInClose"
  "azure-subscriptions|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.settings; waitfor loginWithMicrosoftButton; show loginWithMicrosoftButton; click loginWithMicrosoftButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor azureSubscriptionSheet 10000; wait 400"
  "settings-gcp-projects|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.settings; waitfor loginWithGoogleButton; show loginWithGoogleButton; click loginWithGoogleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor gcpProjectSheet 10000; wait 400"
  "link-account-linked|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada.{locale}@example.com; key Return; waitfor successBox 15000; wait 400"
  "account-linked|--seed-demo-fleet oauth: --subscriptions 4 --projects 4|click navItem_nav.account; waitfor profileCard; wait 600"
  "link-account-error|--seed-demo-fleet oauth: --fault google-consent=error-for-code|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor errorBox 15000; wait 400"
  "link-account-token-failed|--seed-demo-fleet oauth: --fault google-token=fail|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor errorBox 15000; wait 400"
  "link-account-linking|--seed-demo-fleet oauth: --fault google-token=stall|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; wait 1500"
  "link-account-token-stalled|--seed-demo-fleet oauth: --fault google-token=stall|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor errorBox 40000; wait 400"
  # The same Google address as link-account-linked, from another guest (its own run): refused as
  # linked elsewhere, then signed in to instead. Take link-account-linked with them (--only).
  "link-account-refused|--seed-demo-fleet oauth: --projects 4|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada.{locale}@example.com; key Return; waitfor signInInsteadBox 15000; wait 400"
  "link-account-signed-in-instead|--seed-demo-fleet oauth: --projects 4|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada.{locale}@example.com; key Return; waitfor signInInsteadBox 15000; wait 300; click signInInsteadButton; waitfor successBox 15000; wait 400"
  "settings-gcp-not-json|--seed-demo-fleet oauth: --fault projects=not-json|click navItem_nav.account; waitfor signOutRow 15000; click navItem_nav.settings; waitfor loginWithGoogleButton; wait 1500; show loginWithGoogleButton; click loginWithGoogleButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor snackBar 10000; wait 400"
  "settings-azure-not-json|--seed-demo-fleet oauth: --fault subscriptions=not-json|click navItem_nav.account; waitfor signOutRow 15000; click navItem_nav.settings; waitfor loginWithMicrosoftButton; wait 1500; show loginWithMicrosoftButton; click loginWithMicrosoftButton; waitfor signInPage loaded 60000; wait 300; click signInPage; wait 300; key Tab; key Ctrl+A; type ada@example.com; key Return; waitfor snackBar 10000; wait 400"
  "deploy-no-storage|--seed-demo-fleet --require-provider-token|click clawsDeployButton; waitfor deployName; wait 400; show deployConfigureStorage; wait 300"
  "deploy-storage-choice|--seed-demo-fleet --require-provider-token|click clawsDeployButton; waitfor deployName; wait 400; show deployConfigureStorage; wait 300; click deployConfigureStorage; waitfor addRemoteButton; wait 600; click addRemoteButton; waitfor addRemoteSheet; wait 400; click kindChip_dropbox; wait 200; click remoteName; type Chat history; click saveRemote; wait 1000; click appBarBack; waitfor deployStorage; wait 600; show deployStorage; wait 300; click deployStorage; waitfor storageChoice_1; wait 300; click storageChoice_1; wait 400"
  "deploy-storage-not-sent|--seed-demo-fleet --fault 'PUT /cloud-storage=503'|click clawsDeployButton; waitfor deployName; wait 400; show deployConfigureStorage; wait 300; click deployConfigureStorage; waitfor addRemoteButton; wait 600; click addRemoteButton; waitfor addRemoteSheet; wait 400; click kindChip_dropbox; wait 200; click remoteName; type Chat history; click saveRemote; wait 1000; click appBarBack; waitfor deployStorage; wait 600; show deployStorage; wait 300; click deployStorage; waitfor storageChoice_1; wait 300; click storageChoice_1; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployError 10000; wait 300; show deployError; wait 300"
  "deploy-token-required|--seed-demo-fleet --require-provider-token|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor apiTokenDialog 10000; wait 400|click? apiTokenCancel; wait 300"
  "deploy-deploying|--seed-demo-fleet --fault 'POST /claws=delay:60000'|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployProgress; wait 600"
  "deploy-second-wizard|--seed-demo-fleet --fault 'POST /claws=delay:60000'|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployProgress; wait 300; click deployClose; wait 800; click clawsDeployButton; waitfor deployName; wait 600"
  "deploy-error|--seed-demo-fleet --fault 'POST /claws=503'|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployError 10000; wait 300; show deployError; wait 300"
  "deploy-accepted-unreadable|--seed-demo-fleet --fault 'POST /claws=cut-body'|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployError 10000; wait 300; show deployError; wait 300"
  "deploy-no-answer|--seed-demo-fleet --fault 'POST /claws=drop' --require-provider-token|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployError 10000; wait 300; show deployError; wait 300"
  "deploy-no-answer-deployed|--seed-demo-fleet --fault 'POST /claws=drop'|click clawsDeployButton; waitfor deployName; wait 400; show wizardDeployButton; wait 300; click wizardDeployButton; waitfor deployError 10000; wait 300; show deployError; wait 300"
  "settings-loading|app: TRELMANE_SECRETS_DELAY_MS=150|click navItem_nav.settings; waitfor configLoading; wait 400"
  "settings-store-unreadable|app: TRELMANE_SECRETS_LOCKED=1|click navItem_nav.settings; waitfor storeErrorBanner; wait 600"
  "claws-keyring-locked|app: TRELMANE_SECRETS_LOCKED=1|waitfor clawsError 15000"
  "settings-empty||click navItem_nav.settings; waitfor providerCard_linode; wait 600"
  "settings-filled||click navItem_nav.settings; waitfor providerCard_linode; click field_config_linode_token; type 4f1c9e2ab7d3086e5c4b1a9f7e2d6c3b8a5f0e1d; click fieldReveal; show field_config_vultr_token; click field_config_vultr_token; type VULTR7QX2M9KD4LP8RZ3TW6YB1NC5HF0JS; show field_config_flyio_token; click field_config_flyio_token; type FlyV1 fm2_lJPECAAAAAAAB9x3demo; show field_config_hetzner_token; click field_config_hetzner_token; type hz9Kd2LmQp7Rt4Vw8Xy1Za3Bc6De0Fg5Hj; show aiEntryCard; wait 5500"
  "settings-message-saved||click navItem_nav.settings; waitfor providerCard_linode; show field_config_digitalocean_token; click field_config_digitalocean_token; type dop_v1_5e8a2c7f1b9d4e6a3c0f8b2d7e5a1c9f; waitfor snackBar 15000|wait 2500"
  "settings-ovh||click navItem_nav.settings; waitfor providerCard_ovhcloud; show ovhEndpointChoice; wait 600"
  "settings-azure||click navItem_nav.settings; waitfor providerCard_azure; show loginWithMicrosoftButton; wait 600"
  "settings-delete-all-confirm||click navItem_nav.settings; waitfor deleteAllCloudTokensButton; show deleteAllCloudTokensButton; click deleteAllCloudTokensButton; waitfor confirmAccept; wait 400"
  "settings-cloud-syncing|--fault 'PUT /provider-configs=delay:60000'|click navItem_nav.settings; waitfor providerCard_linode; click field_config_linode_token; type 4f1c9e2ab7d3086e5c4b1a9f7e2d6c3b8a5f0e1d; wait 300; show syncToCloudButton; click syncToCloudButton; waitfor syncToCloudButton busy; wait 400"
  "settings-message-failed|--fault 'GET /provider-configs=500'|click navItem_nav.settings; waitfor loadFromCloudButton; show loadFromCloudButton; click loadFromCloudButton; waitfor snackBar 15000"
  "storage-empty||waitfor storageEntryCard; click storageEntryCard; waitfor noRemotes; wait 300"
  "storage-add-s3||waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor remoteName; wait 400; click remoteName; type team-archive; click input_accessKey; type AKIADEMO0123456789; click input_secretKey; type demo-secret-0123456789abcdef; show input_region; click input_region; type eu-west-1; show input_bucket; click input_bucket; type trelmane-chats; show kindChip_s3; wait 300"
  "storage-add-gcs||waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor kindChip_gcs; wait 400; click kindChip_gcs; wait 200; click remoteName; type gcs-archive; click input_credentials; type {; key Return; type   \"type\": \"service_account\",; key Return; type   \"project_id\": \"demo-project\",; key Return; type   \"private_key_id\": \"0a1b2c3d4e5f\",; key Return; type   \"client_email\": \"backup@demo-project.iam.gserviceaccount.com\"; key Return; type }; show input_bucket; click input_bucket; type trelmane-media; show kindChip_gcs; wait 300"
  "storage-list|--seed-demo-fleet --fault 'GET /cloud-storage/sync/status=delay:120000'|waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor remoteName; wait 400; click remoteName; type team-archive; click input_accessKey; type AKIADEMO0123456789; click input_secretKey; type demo-secret-0123456789abcdef; show input_region; click input_region; type eu-west-1; show input_bucket; click input_bucket; type trelmane-chats; show saveRemote; click saveRemote; wait 700; click addRemoteAction; waitfor kindChip_dropbox; wait 400; click kindChip_dropbox; wait 200; click remoteName; type media-box; click input_token; type sl.demo-0123456789abcdef; show saveRemote; click saveRemote; wait 700; click addRemoteAction; waitfor kindChip_azure_blob; wait 400; click kindChip_azure_blob; wait 200; click remoteName; type azure-logs; click input_account; type trelmanelogs; show saveRemote; click saveRemote; wait 700; show autoSync_team-archive; click autoSync_team-archive; wait 300; show backUp_media-box; click backUp_media-box; wait 500; show syncBanner"
  "storage-mount|--seed-demo-fleet --fault 'GET /cloud-storage/sync/status=delay:120000'|waitfor storageEntryCard; click storageEntryCard; waitfor mountSection; wait 500; show mountSection"
  "storage-edit|--seed-demo-fleet --fault 'GET /cloud-storage/sync/status=delay:120000'|waitfor storageEntryCard; click storageEntryCard; waitfor remoteHeader_team-archive; wait 500; click remoteHeader_team-archive; waitfor editRemoteSheet; wait 400"
  "storage-backup-failed|--seed-demo-fleet --fault 'POST /cloud-storage/sync=500'|waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor remoteName; wait 400; click remoteName; type team-archive; click input_accessKey; type AKIADEMO0123456789; click input_secretKey; type demo-secret-0123456789abcdef; show input_region; click input_region; type eu-west-1; show input_bucket; click input_bucket; type trelmane-chats; show saveRemote; click saveRemote; wait 700; show backUp_team-archive; click backUp_team-archive; wait 1500; show syncErrorBanner"
  "storage-not-on-server|--seed-demo-fleet --fault 'PUT /cloud-storage=503'|waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor kindChip_dropbox; wait 400; click kindChip_dropbox; wait 200; click remoteName; type team-archive; click input_token; type sl.demo-0123456789abcdef; show saveRemote; click saveRemote; waitfor notOnServer_team-archive 10000; wait 400"
  "storage-long-name|--seed-demo-fleet --fault 'PUT /cloud-storage=503'|waitfor storageEntryCard; click storageEntryCard; waitfor addRemoteAction; wait 500; click addRemoteAction; waitfor kindChip_dropbox; wait 400; click kindChip_dropbox; wait 200; click remoteName; type team-archive-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-cold-; click input_token; type sl.demo-0123456789abcdef; show saveRemote; click saveRemote; waitfor remoteHeader_team-archive-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-eu-west-1-cold- 10000; wait 400"
  "gateway-chooser|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayChooserSheet; wait 400"
  "gateway-web-error|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_web; wait 300; click gatewayOption_web; waitfor gatewayError 60000; wait 300"
  "gateway-web-refused|--seed-demo-fleet --provision-step-seconds 60 app: TRELMANE_GATEWAY_URL=http://127.0.0.1:39/ TRELMANE_GOOGLE_ACCOUNTS_URL=http://127.0.0.1:39 TRELMANE_MICROSOFT_LOGIN_URL=http://127.0.0.1:39|click gatewayButton_*; waitfor gatewayOption_web; wait 300; click gatewayOption_web; waitfor gatewayError 60000; wait 300"
  "google-dialog-refused|--seed-demo-fleet --provision-step-seconds 60 app: TRELMANE_GATEWAY_URL=http://127.0.0.1:39/ TRELMANE_GOOGLE_ACCOUNTS_URL=http://127.0.0.1:39 TRELMANE_MICROSOFT_LOGIN_URL=http://127.0.0.1:39|click navItem_nav.account; waitfor linkGoogleButton; click linkGoogleButton; waitfor googleButton; wait 400; click googleButton; waitfor signInError 60000; wait 300|click? signInClose"
  "microsoft-dialog-refused|--seed-demo-fleet --provision-step-seconds 60 app: TRELMANE_GATEWAY_URL=http://127.0.0.1:39/ TRELMANE_GOOGLE_ACCOUNTS_URL=http://127.0.0.1:39 TRELMANE_MICROSOFT_LOGIN_URL=http://127.0.0.1:39|click navItem_nav.settings; waitfor loginWithMicrosoftButton; wait 1500; show loginWithMicrosoftButton; click loginWithMicrosoftButton; waitfor signInError 60000; wait 300|click? signInClose"
  "gateway-web-loading|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_web; wait 300; click gatewayOption_web; waitfor gatewayProgress; wait 1500"
  "gateway-web-page|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_web; wait 300; click gatewayOption_web; waitfor gatewayWebPage loaded 60000; wait 800"
  "unmount-confirm|--seed-demo-fleet --provision-step-seconds 60|click unmountButton_*; waitfor confirmAccept; wait 300"
  "mount-no-remotes|--seed-demo-fleet --provision-step-seconds 60 --provision-outcome completes|click unmountButton_*; waitfor confirmAccept; wait 300; click confirmAccept; waitfor snackBarText 15000; wait 300; waitfor mountButton_* 15000; wait 300; click mountButton_*; waitfor snackBarClose; wait 400"
  "chat-warning-bar|--seed-demo-fleet --provision-step-seconds 60 --provision-outcome completes|waitfor mountButton_* 15000; click mountButton_*; waitfor snackBarClose; click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600"
  "mount-picker|--seed-demo-fleet --provision-step-seconds 60|click storageEntryCard; waitfor addRemoteButton; wait 300; click addRemoteButton; waitfor kindChip_dropbox; wait 300; click kindChip_dropbox; wait 200; click remoteName; type Team Dropbox; click input_token; type sl.demo-dropbox-access-token-0123; show saveRemote; wait 200; click saveRemote; waitfor remoteCard_Team* 15000; click addRemoteAction; waitfor kindChip_onedrive; wait 300; click kindChip_onedrive; wait 200; click remoteName; type Work OneDrive; click input_token; type demo-onedrive-access-token-4567; show saveRemote; wait 200; click saveRemote; waitfor remoteCard_Work* 15000; click appBarBack; waitfor clawList 15000; waitfor unmountButton_* 15000; click unmountButton_*; waitfor confirmAccept; wait 300; click confirmAccept; waitfor mountButton_* 15000; click mountButton_*; waitfor mountPickerSheet; wait 400"
  "chat-empty|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatGreeting; wait 600"
  "chat-streaming|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; type How did the regions do last week?; click chatSend; waitfor chatScreen controller.isGenerating; waitfor chatScreen !controller.isGenerating 30000; wait 300; type Yes, draft it for Ashburn first.; click chatSend; wait 1200"
  "chat-image-full|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMenu; waitfor chatNewSession; wait 300; click chatNewSession; wait 400; type Show me the chart.; click chatSend; waitfor chatImage 8000; waitfor chatScreen !controller.isGenerating 30000; wait 300; click chatImage; waitfor chatFullImageView; wait 500"
  "chat-scroll-pill|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatImage 8000; waitfor chatScreen !controller.isGenerating 30000; wait 600; show chatImage; waitfor scrollToBottom; wait 400"
  "chat-menu|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMenu; waitfor chatNewSession; wait 400"
  "chat-multiline|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMenu; waitfor chatNewSession; wait 300; click chatNewSession; wait 400; type Three things for today:; key Return; type - the Ashburn draft; key Return; type - the invoices; key Return; type - a short reply to Mia; click chatSend; wait 1200"
  "chat-reply-cut-off|--seed-demo-fleet --provision-step-seconds 60 gateway: --drop-after-deltas 34|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; type How did the regions do last week?; click chatSend; waitfor chatScreen controller.isGenerating; waitfor chatScreen !controller.isGenerating 30000; wait 600"
  "chat-selection|--seed-demo-fleet --provision-step-seconds 60 gateway: --drop-after-deltas 34|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMarkdown; key Ctrl+A; wait 300"
  "chat-paragraph-selection|--seed-demo-fleet --provision-step-seconds 60 gateway: --drop-after-deltas 34|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMarkdown; click chatMarkdown; click chatMarkdown; wait 300"
  "chat-reply-end|--seed-demo-fleet --provision-step-seconds 60|click gatewayButton_*; waitfor gatewayOption_chat; wait 300; click gatewayOption_chat; waitfor chatInput; wait 600; click chatMenu; waitfor chatNewSession; wait 300; click chatNewSession; wait 400; type How did the regions do last week?; click chatSend; waitfor chatScreen controller.isGenerating; waitfor chatScreen !controller.isGenerating 30000; wait 300"
)
# With --only, just the pictures it names (passed on to this script's own runs inside the peers).
if [ -n "${SCREENS_ONLY:-}" ]; then
  chosen=()
  for picture in "${pictures[@]}"; do
    [[ " $SCREENS_ONLY " != *" ${picture%%|*} "* ]] || chosen+=("$picture")
  done
  pictures=("${chosen[@]}")
fi
all_locales=(en fr de es pt ja ko zh_CN zh_TW ru it tr ar vi)
# The gateway stand-in's reply: a Markdown answer below a chart, streamed after a pause (the
# typing dots) slowly enough to be caught mid-way. Its page's first load fails (the error
# picture) and its second comes late (the loading picture; the page picture's load, when the
# loading picture's view went before it asked).
gateway_args=(--reply-file tools/gateway/demo-reply.md --reply-image tools/gateway/demo-chart.png --deltas 60
  --interval-ms 60 --first-delay-ms 3000 --page-answers drop,stall:4000)
settle_ms=400
program=build/release/bin/trelmane

usage() { echo "usage: $0 OUTDIR [--locale TAG]... [--software]" >&2; exit 2; }

# One language's run against the backend already started: writes the plan, runs the program.
run_locale() {
  local locale=$1 switches=$2 out=$3
  local scratch app_env=() own_gateway_args=()
  [[ $switches != *app:* ]] || read -ra app_env <<< "${switches#*app:}"
  local peers=${switches%%app:*}
  [[ $peers != *gateway:* ]] || read -ra own_gateway_args <<< "${peers#*gateway:}"
  scratch=$(mktemp -d)
  mkdir -p "$scratch/config/trelmane" "$out/$locale"
  printf '[General]\napp_locale=%s\n' "$locale" > "$scratch/config/trelmane/preferences.ini"
  {
    echo "wait $settle_ms"
    for picture in "${pictures[@]}"; do
      IFS='|' read -r name picture_switches steps after <<< "$picture"
      [ "$picture_switches" = "$switches" ] || continue
      tr ';' '\n' <<< "${steps//\{locale\}/$locale}"
      echo "wait $settle_ms"
      echo "shot $out/$locale/$name.png"
      echo "key Escape"
      echo "wait 200"
      [ -z "${after:-}" ] || tr ';' '\n' <<< "$after"
      # Pages still open go back to the shell.
      printf 'click? appBarBack\nclick? deployClose\nwait 700\n%.0s' 1 2
      echo "click navItem_nav.claws"
    done
  } > "$scratch/plan"
  # This language's own gateway stand-in, for the claws' chat and gateway page (its page answers
  # each load in turn), with the demo fleet's token.
  local gateway_port gateway_pid
  gateway_port=$(scripts/free-ports.sh 1)
  start_peer "gateway stand-in" "$gateway_port" build/release/tools/trelmane-gateway --port "$gateway_port" \
    --token-file "$gateway_token_file" "${gateway_args[@]}" "${own_gateway_args[@]}" > /dev/null
  gateway_pid=$peer_pid
  # The renderer: OpenGL on a screen of this run's own (its windows meet no other run's focus),
  # or the software one on none. Mesa's rasteriser runs two threads per context, not one per
  # core: with a thread per core each, the runs side by side and the web engine's contexts
  # beside the window's fought for the cores, and the web engine's first start took 15 s.
  local screen=(scripts/with-xvfb.sh env -u QT_QUICK_BACKEND QT_QPA_PLATFORM=xcb "LP_NUM_THREADS=${LP_NUM_THREADS:-2}")
  [ "$renderer" = gl ] || screen=(env QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software)
  # Web pages run headless as root, with their caches in the scratch directory.
  mkdir -m 700 "$scratch/runtime"
  XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime" \
    QTWEBENGINE_DISABLE_SANDBOX=1 TRELMANE_SCREENS_PLAN="$scratch/plan" \
    TRELMANE_GATEWAY_URL="http://127.0.0.1:$gateway_port/" timeout 240 scripts/with-secret-service.sh \
    "${screen[@]}" "${app_env[@]}" "$program" > "$scratch/out" 2> "$scratch/err" || true
  kill "$gateway_pid" 2>/dev/null || true
  wait "$gateway_pid" 2>/dev/null || true
  sed "s/^/$locale: /" "$scratch/out"
  grep '^trelmane: ' "$scratch/err" | sed "s/^trelmane: /$locale: /" >&2 || true
  rm -rf "$scratch"
}

# Inside the emulator and one backend stand-in: every language, three at a time.
if [ "${1:-}" = --inside-backend ]; then
  renderer=$2 switches=$3 out=$4 gateway_token_file=$5
  shift 5
  for locale in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n || true; done
    run_locale "$locale" "$switches" "$out" &
  done
  wait
  exit 0
fi

# Inside the emulator: one backend stand-in (and OAuth stand-in) per set of switches.
if [ "${1:-}" = --inside-emulator ]; then
  renderer=$2 out=$3 gateway_token_file=$4
  shift 4
  declare -A seen=()
  for picture in "${pictures[@]}"; do
    IFS='|' read -r _ switches _ <<< "$picture"
    [ -z "${seen[x$switches]+x}" ] || continue
    seen[x$switches]=1
    peers=${switches%%app:*}
    peers=${peers%%gateway:*}
    backend_switches=${peers%%oauth:*} oauth_switches=
    [[ $peers != *oauth:* ]] || oauth_switches=${peers#*oauth:}
    QT_LOGGING_RULES="trelmane.tools.backend.info=false" TRELMANE_BACKEND_PORT=$(scripts/free-ports.sh 1) \
      TRELMANE_OAUTH_PORT=$(scripts/free-ports.sh 1) \
      TRELMANE_BACKEND_ARGS="$backend_switches --demo-gateway-token-file '$gateway_token_file'" \
      TRELMANE_OAUTH_ARGS="$oauth_switches" \
      scripts/with-oauth.sh scripts/with-backend.sh "$0" --inside-backend "$renderer" "$switches" "$out" \
      "$gateway_token_file" "$@"
  done
  exit 0
fi

[ $# -ge 1 ] || usage
out=$1
shift
locales=()
only=()
renderer=gl
while [ $# -gt 0 ]; do
  case "$1" in
    --locale) [ $# -ge 2 ] || usage; locales+=("$2"); shift 2 ;;
    --software) renderer=software; shift ;;
    --only) [ $# -ge 2 ] || usage; only+=("$2"); shift 2 ;;
    *) usage ;;
  esac
done
[ ${#locales[@]} -gt 0 ] || locales=("${all_locales[@]}")
for locale in "${locales[@]}"; do
  if [[ " ${all_locales[*]} " != *" $locale "* ]]; then
    echo "$0: unknown locale $locale (one of: ${all_locales[*]})" >&2
    exit 2
  fi
done
mkdir -p "$out"
out=$(realpath "$out")

if [ ! -f build/release/build.ninja ]; then
  scripts/setup.sh
  cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build/release --target trelmane app trelmane-backend trelmane-oauth trelmane-gateway \
  trelmane-account-relay

if [ ${#only[@]} -gt 0 ]; then
  names=" ${pictures[*]%%|*} "
  for name in "${only[@]}"; do
    [[ $names == *" $name "* ]] || { echo "$0: no picture named $name" >&2; exit 2; }
    for locale in "${locales[@]}"; do rm -f "$out/$locale/$name.png"; done
  done
  export SCREENS_ONLY="${only[*]}"
  chosen=()
  for picture in "${pictures[@]}"; do
    [[ " $SCREENS_ONLY " != *" ${picture%%|*} "* ]] || chosen+=("$picture")
  done
  pictures=("${chosen[@]}")
else
  for locale in "${locales[@]}"; do rm -f "$out/$locale"/*.png; done
fi
# The demo fleet's gateway token, shared by the backend and gateway stand-ins through a file
# that only this run can read.
secrets=$(mktemp -d)
trap 'rm -rf "$secrets"' EXIT
gateway_token_file="$secrets/gateway-token"
(umask 077 && head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n' > "$gateway_token_file")
TRELMANE_AUTH_EMULATOR_PORT=$(scripts/free-ports.sh 1) \
  scripts/with-account-emulator.sh "$0" --inside-emulator "$renderer" "$out" "$gateway_token_file" \
  "${locales[@]}"

# The contact sheet, and what is missing from it.
missing=0
{
  cat <<'HTML'
<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Trelmane screens</title>
<style>
body { background: #0a0a0b; color: #e0e0e0; font: 14px sans-serif; margin: 24px; }
h2 { margin: 32px 0 12px; font-weight: 600; }
.grid { display: grid; grid-template-columns: repeat(auto-fill, minmax(340px, 1fr)); gap: 16px; }
figure { margin: 0; background: #141416; border: 1px solid #2a2a2e; border-radius: 8px; padding: 8px; }
figure img { width: 100%; display: block; border-radius: 4px; }
figcaption { margin-top: 6px; font-family: monospace; }
.missing { color: #ef5350; padding: 40px 0; text-align: center; }
a { color: #ef5350; margin-right: 8px; }
</style></head><body>
<h1>Trelmane screens</h1>
HTML
  echo "<nav>$(for locale in "${locales[@]}"; do printf '<a href="#%s">%s</a> ' "$locale" "$locale"; done)</nav>"
  for locale in "${locales[@]}"; do
    echo "<h2 id=\"$locale\">$locale</h2><div class=\"grid\">"
    for picture in "${pictures[@]}"; do
      name=${picture%%|*}
      if [ -f "$out/$locale/$name.png" ]; then
        echo "<figure><a href=\"$locale/$name.png\"><img src=\"$locale/$name.png\" alt=\"$locale / $name\"" \
          "loading=\"lazy\"></a><figcaption>$locale / $name</figcaption></figure>"
      else
        missing=$((missing + 1))
        echo "<figure><div class=\"missing\">not taken</div><figcaption>$locale / $name</figcaption></figure>"
      fi
    done
    echo "</div>"
  done
  echo "</body></html>"
} > "$out/index.html"

total=$((${#locales[@]} * ${#pictures[@]}))
echo "$((total - missing)) of $total pictures in $out (contact sheet: $out/index.html)"
[ "$missing" -eq 0 ]
