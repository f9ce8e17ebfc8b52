<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>Pençeler</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>Pençelerim</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>Dağıt</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>OpenClaw Dağıt</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>Test Dağıtımı (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>Henüz Pençe Yok</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>İlk OpenClaw örneğinizi dağıtın
ve kişisel yapay zekâ asistanınızı kullanmaya başlayın</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>Pençeler yüklenemedi</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>Sunucuya ulaşılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>Sunucunun yanıt vermesi çok uzun sürdü. Biraz sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>Sunucu oturum açma bilginizi kabul etmedi. Tekrar deneyin; sorun sürerse uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>Sunucuda bir sorun oluştu. Birkaç dakika sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>Sunucunun yanıtı okunamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>Sunucu isteği reddetti. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>Oturumunuz açılamadı: hesap hizmetine ulaşılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>Oturum bilginiz okunamadı: {reason}. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>Anahtarlığınız kilitli olduğu için oturum bilginiz okunamadı. Kilidini açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>Oturumu kapattınız. Pençelerinizi görmek için Hesap sekmesinden oturum açın.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>Hesap hizmeti artık oturumunuzu kabul etmiyor. Pençelerinizi görmek için Hesap sekmesinden Google ile yeniden oturum açın.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>Hesap hizmeti artık bu misafirin oturumunu kabul etmiyor, bu yüzden pençelerine artık erişilemez. Yeni bir misafir olarak devam etmek için yeniden deneyin.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>Pençeyi Sil</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>“{name}” pençesini silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>“{name}” siliniyor...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>“{name}” başarıyla silindi</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>“{name}” silinemedi</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>"{name}" başlatılamadı</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>"{name}" durdurulamadı</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>GCP kaynaklarının silinmesi 1-2 dakika sürebilir</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>Bulut kaynakları kaldırılıyor</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>Misafir</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>Misafir Hesabı</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>Google Hesabını Bağla</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>Oturumu Kapat</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>Oturumu kapatmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>Misafir olarak oturum açtınız ve misafirler yeniden oturum açamaz: oturumu kapattığınızda bu misafir hesabının pençelerine ve ayarlarına artık erişilemez. Bunları korumak için önce bir Google hesabı bağlayın.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>Oturum açılıyor...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>Oturum açılmadı</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>Oturum bilginiz okunamadı: {reason}. Kilidini açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>Oturum bilginiz okunamadı: {reason}. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>Oturumunuz açılamadı: hesap hizmetine ulaşılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>Hesap hizmeti artık oturumunuzu kabul etmiyor. Pençelerinize ve ayarlarınıza ulaşmak için Google ile yeniden oturum açın.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>Hesap hizmeti artık bu misafirin oturumunu kabul etmiyor, bu yüzden pençelerine ve ayarlarına artık erişilemez. Yeni bir misafir olarak devam edin veya Google ile oturum açın.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>Tekrar Dene</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>Yeni Misafir Olarak Devam Et</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>Yardım ve Destek</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>Yapılandırma başarıyla kaydedildi</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>Kaydedilemedi: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>Anahtarlığınız kilitli olduğu için kayıtlı kimlik bilgileriniz okunamadı. Kilidini açıp yeniden deneyin. Bu arada yazdıklarınız, bilgiler okunduktan sonra kaydedilir.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>Kayıtlı kimlik bilgileriniz sistem anahtarlığından okunamadı. Yeniden deneyin. Bu arada yazdıklarınız, bilgiler okunduktan sonra kaydedilir.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>Bulut Sağlayıcıları</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>Her bulut sağlayıcısı için API belirteçlerini yapılandırın</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>Sunucu yapılandırılıyor...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>Dağıtımı İptal Et</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>İptal ediliyor...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>Dağıtımı İptal Et</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>Devam eden dağıtımı iptal etmek istediğinizden emin misiniz? Sunucu örneği silinecek.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>Devam Et</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>İptali Onayla</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>Dağıtım süresi: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} dk {s} sn</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} sn</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>Dağıtım Günlükleri</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>Tümünü Gör</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>Günlükler toplanıyor...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>Dağıtım Günlüğü Ayrıntıları</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>Durduruluyor...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>Ağ Geçidi</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>Dağıtım Tamamlandı!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>Dağıtım Başarısız</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>Dağıtılıyor...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>VPS örneği oluşturuluyor</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>Sunucu başlatılıyor</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>Node.js 22 kuruluyor</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>OpenClaw kuruluyor</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>Nginx yapılandırılıyor</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>Güvenlik duvarı yapılandırılıyor</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>OpenClaw ağ geçidi başlatılıyor</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>Yapılandırılıyor</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>Kopyalandı: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>ör. İş, Kişisel, Ekip</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>Kaydedilmedi: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>anahtarlık kilitli</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>sistem anahtarlığı bir hata bildirdi</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>ayarlar diske yazılamadı</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>Yapay Zekâ Modelleri</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>Dil Modelleri</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>Yapay zekâ sağlayıcılarını yapılandırın ve OpenClaw örneğiniz için modelleri seçin</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>Varsayılan Sağlayıcı</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>Varsayılan olarak kullanılacak yapay zekâ sağlayıcısını seçin</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>Yapılandırıldı</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>Yapay zekâ modellerini yapılandırmak için tıklayın</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>API Anahtarı</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>Uç Nokta URL'si</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>Özel Model Adı</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>ör. my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>Varsayılan Yap</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>Gelişmiş akıl yürütme ve analiz</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>Çok yönlü, çok modlu yapay zekâ</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>Google'ın en yeni yapay zekâ modeli</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>Model seçmek için tıklayın</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>Model Seç</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>Genel Varsayılanı Kullan</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>veya her örnek için ayrı seçin</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>Lütfen önce bir yapay zekâ sağlayıcısı yapılandırın</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>API Anahtarları</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>Anahtar Ekle</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>Anahtar Adı</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>Anahtarı Düzenle</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>Anahtarı Sil</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>“{name}” anahtarını silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>Henüz yapılandırılmış API anahtarı yok</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>Anahtarlığınız kilitli olduğu için API anahtarlarınız okunamadı. Kilidini açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>API anahtarlarınız sistem anahtarlığından okunamadı. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>API Anahtarı Seç</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>Yapay Zekâ Yapılandırmasını Uygula</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>Eşitleniyor...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>Yapay zekâ yapılandırması sunucuya uygulandı! Ağ geçidi yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>Yapay zekâ yapılandırması eşitlenemedi</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>"{name}" çalışıyor ancak yeni modeli almadı. Seçiminiz saklandı; claw yanıt verdiğinde yeniden gönderin.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>Bugün size nasıl
yardımcı olabilirim?</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>Yapay zekâ asistanınızla bir sohbet başlatın</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>Mesaj...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>Yeni Oturum</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>Sohbet</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>Yerel Sohbet</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>Hızlı, yerel sohbet deneyimi</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>Web Kontrol Arayüzü</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>Tarayıcıda eksiksiz OpenClaw kontrol paneli</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>Bulut Depolama</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>Sohbet ve Medya Depolama</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>Sohbet geçmişini, görselleri, dosyaları ve diğer medyaları yedeklemek için bulut depolamayı yapılandırın</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>Uzak Depo Ekle</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>Uzak Depoyu Düzenle</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>Uzak Depoyu Sil</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>“{name}” uzak deposunu silmek istediğinizden emin misiniz? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>Uzak Depo Adı</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>Sağlayıcı Seç</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>uzak depo yapılandırıldı</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>Sohbet geçmişi ve medya yedekleme</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>Henüz sunucuda değil</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>Yeniden gönder</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>Gönderiliyor...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>{name} bu bilgisayarda tutuluyor ancak sunucuda değil: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>{name} artık sunucuda</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>sunucu oturum açmanızı kabul etmedi</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>oturum açmadınız</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>sunucuda bir sorun oluştu, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>sunucu reddetti, HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>Yapılandırılmış Uzak Depo Yok</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>Sohbet geçmişini, görselleri, dosyaları ve diğer medyaları otomatik olarak yedeklemek için bir uzak bulut deposu ekleyin</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>Anahtarlığınız kilitli olduğu için uzak depolarınız okunamadı. Kilidini açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>Uzak depolarınız sistem anahtarlığından okunamadı. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>Etkin Yap</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>Otomatik Eşitleme</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>isteğe bağlı</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>Şimdi Eşitle</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>Yeniden Eşitle</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>Eşitleniyor...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>Yedekleme başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>Yedekleme başarısız oldu</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>sunucu yedeklemeyi başlatmadı</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>sunucu bir neden belirtmedi</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>zamanında tamamlanmadı</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>sunucunun yanıtı okunamadı</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>bu uzak depo henüz sunucuda değil ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>Yedek eşitleniyor... Bu işlem birkaç dakika sürebilir.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>Bulut Depolama</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>Kalıcı Depolama</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>Bulut depolamayı doğrudan örneğinize bağlayın. Sohbet geçmişi yeniden başlatmalarda ve taşımalarda korunur.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>VFS önbellekli rclone FUSE bağlaması kullanır. Yazılan veriler yerel olarak önbelleğe alınır ve bulut depolamaya eşzamansız olarak geri eşitlenir.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>Depolamayı Bağla</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>Bağla</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>Bulut depolama başarıyla bağlandı</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>Bağlama başarısız oldu</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>sunucu bağlamayı onaylamadı</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>Bulut depolamanın bağlantısı kesildi</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>Bağlantı kesilemedi</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>Depolamanın Bağlantısını Kes</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>Bulut depolamanın bağlantısını kesmek istediğinizden emin misiniz? Verileriniz bulutta kalır ancak bu örnekten erişilemez.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>Bağlanacak depolamayı seçin</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>Yapılandırılmış bulut depolama yok. Lütfen önce bir uzak depo ekleyin.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>Yapılandır</translation>
    </message>
</context>
</TS>
