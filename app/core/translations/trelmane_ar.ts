<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>nav.claws</source>
        <translation>المخالب</translation>
    </message>
    <message>
        <source>nav.settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>nav.account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>claws.title</source>
        <translation>مخالبي</translation>
    </message>
    <message>
        <source>claws.deploy</source>
        <translation>نشر</translation>
    </message>
    <message>
        <source>claws.deployOpenClaw</source>
        <translation>نشر OpenClaw</translation>
    </message>
    <message>
        <source>claws.testDeploy</source>
        <translation>نشر تجريبي (Vultr)</translation>
    </message>
    <message>
        <source>claws.noClawsYet</source>
        <translation>لا توجد مخالب بعد</translation>
    </message>
    <message>
        <source>claws.noClawsDesc</source>
        <translation>انشر أول مثيل OpenClaw لك
وابدأ باستخدام مساعد الذكاء الاصطناعي الخاص بك</translation>
    </message>
    <message>
        <source>claws.failedToLoad</source>
        <translation>تعذّر تحميل المخالب</translation>
    </message>
    <message>
        <source>claws.retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>claws.failureUnreachable</source>
        <translation>تعذّر الوصول إلى الخادم. تحقّق من اتصالك بالإنترنت ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>claws.failureTimedOut</source>
        <translation>استغرق الخادم وقتًا طويلًا للرد. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>claws.failureSignIn</source>
        <translation>لم يقبل الخادم تسجيل دخولك. حاول مرة أخرى؛ وإذا استمر الخطأ، فأعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>claws.failureServer</source>
        <translation>واجه الخادم مشكلة. حاول مرة أخرى بعد بضع دقائق.</translation>
    </message>
    <message>
        <source>claws.failureUnreadable</source>
        <translation>تعذّرت قراءة رد الخادم. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>claws.failureRefused</source>
        <translation>رفض الخادم الطلب. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>claws.failureAccountService</source>
        <translation>تعذّر تسجيل دخولك: تعذّر الوصول إلى خدمة الحسابات. تحقّق من اتصالك بالإنترنت ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>claws.failureKeyring</source>
        <translation>تعذّرت قراءة بيانات تسجيل دخولك: {reason}. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>claws.failureKeyringLocked</source>
        <translation>سلسلة المفاتيح مقفلة، لذا تعذّرت قراءة بيانات تسجيل دخولك. افتح قفلها ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>claws.failureSignedOut</source>
        <translation>لقد سجّلت الخروج. سجّل الدخول من تبويب الحساب لرؤية مخالبك.</translation>
    </message>
    <message>
        <source>claws.failureSignInRefused</source>
        <translation>لم تعد خدمة الحسابات تقبل تسجيل دخولك. سجّل الدخول باستخدام Google مرة أخرى من تبويب الحساب لرؤية مخالبك.</translation>
    </message>
    <message>
        <source>claws.failureGuestRefused</source>
        <translation>لم تعد خدمة الحسابات تقبل تسجيل دخول هذا الضيف، لذا لم يعد بالإمكان الوصول إلى مخالبه. أعد المحاولة للمتابعة كضيف جديد.</translation>
    </message>
    <message>
        <source>claws.deleteClaw</source>
        <translation>حذف المخلب</translation>
    </message>
    <message>
        <source>claws.deleteConfirm</source>
        <translation>هل أنت متأكد من أنك تريد حذف «{name}»؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>claws.cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>claws.delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>claws.deleting</source>
        <translation>جارٍ حذف «{name}»...</translation>
    </message>
    <message>
        <source>claws.deletedSuccess</source>
        <translation>تم حذف «{name}» بنجاح</translation>
    </message>
    <message>
        <source>claws.deleteFailed</source>
        <translation>تعذّر حذف «{name}»</translation>
    </message>
    <message>
        <source>claws.startFailed</source>
        <translation>تعذّر تشغيل «{name}»</translation>
    </message>
    <message>
        <source>claws.stopFailed</source>
        <translation>تعذّر إيقاف «{name}»</translation>
    </message>
    <message>
        <source>claws.gcpDeleteNote</source>
        <translation>قد يستغرق حذف موارد GCP من دقيقة إلى دقيقتين</translation>
    </message>
    <message>
        <source>claws.removingResources</source>
        <translation>جارٍ إزالة الموارد السحابية</translation>
    </message>
    <message>
        <source>account.title</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>account.guest</source>
        <translation>ضيف</translation>
    </message>
    <message>
        <source>account.guestAccount</source>
        <translation>حساب ضيف</translation>
    </message>
    <message>
        <source>account.linkGoogle</source>
        <translation>ربط حساب Google</translation>
    </message>
    <message>
        <source>account.signIn</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>account.signOut</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>account.signOutConfirm</source>
        <translation>هل أنت متأكد من أنك تريد تسجيل الخروج؟</translation>
    </message>
    <message>
        <source>account.signOutGuestConfirm</source>
        <translation>أنت مسجّل الدخول كضيف، ولا يمكن للضيف تسجيل الدخول مرة أخرى: بعد تسجيل الخروج لن يعود بالإمكان الوصول إلى مخالب حساب الضيف هذا وإعداداته. اربط حساب Google أولاً للاحتفاظ بها.</translation>
    </message>
    <message>
        <source>account.signingIn</source>
        <translation>جارٍ تسجيل الدخول...</translation>
    </message>
    <message>
        <source>account.notSignedIn</source>
        <translation>لم يتم تسجيل الدخول</translation>
    </message>
    <message>
        <source>account.keyringLocked</source>
        <translation>تعذّرت قراءة بيانات تسجيل دخولك: {reason}. افتح قفلها ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>account.keyringFailed</source>
        <translation>تعذّرت قراءة بيانات تسجيل دخولك: {reason}. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>account.accountServiceAway</source>
        <translation>تعذّر تسجيل دخولك: تعذّر الوصول إلى خدمة الحسابات. تحقّق من اتصالك بالإنترنت ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>account.refused</source>
        <translation>لم تعد خدمة الحسابات تقبل تسجيل دخولك. سجّل الدخول باستخدام Google مرة أخرى للوصول إلى مخالبك وإعداداتك.</translation>
    </message>
    <message>
        <source>account.refusedGuest</source>
        <translation>لم تعد خدمة الحسابات تقبل تسجيل دخول هذا الضيف، لذا لم يعد بالإمكان الوصول إلى مخالبه وإعداداته. تابع كضيف جديد، أو سجّل الدخول باستخدام Google.</translation>
    </message>
    <message>
        <source>account.retry</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>account.newGuest</source>
        <translation>المتابعة كضيف جديد</translation>
    </message>
    <message>
        <source>account.helpSupport</source>
        <translation>المساعدة والدعم</translation>
    </message>
    <message>
        <source>account.privacyPolicy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>account.termsOfService</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message>
        <source>config.title</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>config.save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>config.saved</source>
        <translation>تم حفظ التهيئة بنجاح</translation>
    </message>
    <message>
        <source>config.saveFailed</source>
        <translation>تعذّر الحفظ: {error}</translation>
    </message>
    <message>
        <source>config.storeLocked</source>
        <translation>سلسلة المفاتيح مقفلة، لذا تعذّرت قراءة بيانات الاعتماد المحفوظة. افتح قفلها ثم أعد المحاولة. ما تكتبه في هذه الأثناء يُحفظ بعد قراءتها.</translation>
    </message>
    <message>
        <source>config.storeUnreadable</source>
        <translation>تعذّرت قراءة بيانات الاعتماد المحفوظة من سلسلة مفاتيح النظام. أعد المحاولة. ما تكتبه في هذه الأثناء يُحفظ بعد قراءتها.</translation>
    </message>
    <message>
        <source>config.cloudProviders</source>
        <translation>موفّرو الخدمات السحابية</translation>
    </message>
    <message>
        <source>config.cloudProvidersDesc</source>
        <translation>هيّئ رموز API المميزة لكل موفّر خدمات سحابية</translation>
    </message>
    <message>
        <source>card.configuringServer</source>
        <translation>جارٍ تهيئة الخادم...</translation>
    </message>
    <message>
        <source>card.cancelDeploy</source>
        <translation>إلغاء النشر</translation>
    </message>
    <message>
        <source>card.cancelling</source>
        <translation>جارٍ الإلغاء...</translation>
    </message>
    <message>
        <source>card.cancelDeployTitle</source>
        <translation>إلغاء النشر</translation>
    </message>
    <message>
        <source>card.cancelDeployConfirm</source>
        <translation>هل أنت متأكد من أنك تريد إلغاء عملية النشر الحالية؟ سيتم حذف مثيل الخادم.</translation>
    </message>
    <message>
        <source>card.continueDeploy</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>card.confirmCancel</source>
        <translation>تأكيد الإلغاء</translation>
    </message>
    <message>
        <source>card.deployTime</source>
        <translation>مدة النشر: {time}</translation>
    </message>
    <message>
        <source>card.min</source>
        <translation>{m} دقيقة {s} ثانية</translation>
    </message>
    <message>
        <source>card.sec</source>
        <translation>{s} ثانية</translation>
    </message>
    <message>
        <source>card.deployLogs</source>
        <translation>سجلات النشر</translation>
    </message>
    <message>
        <source>card.viewAll</source>
        <translation>عرض الكل</translation>
    </message>
    <message>
        <source>card.collectingLogs</source>
        <translation>جارٍ جمع السجلات...</translation>
    </message>
    <message>
        <source>card.deployLogDetails</source>
        <translation>تفاصيل سجل النشر</translation>
    </message>
    <message>
        <source>card.stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>card.stopping</source>
        <translation>جارٍ الإيقاف...</translation>
    </message>
    <message>
        <source>card.start</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>card.starting</source>
        <translation>جارٍ التشغيل...</translation>
    </message>
    <message>
        <source>card.gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>provision.complete</source>
        <translation>اكتمل النشر!</translation>
    </message>
    <message>
        <source>provision.failed</source>
        <translation>فشل النشر</translation>
    </message>
    <message>
        <source>provision.deploying</source>
        <translation>جارٍ النشر...</translation>
    </message>
    <message>
        <source>provision.step.serverCreating</source>
        <translation>إنشاء مثيل VPS</translation>
    </message>
    <message>
        <source>provision.step.serverBooting</source>
        <translation>إقلاع الخادم</translation>
    </message>
    <message>
        <source>provision.step.installingNodejs</source>
        <translation>تثبيت Node.js 22</translation>
    </message>
    <message>
        <source>provision.step.installingOpenclaw</source>
        <translation>تثبيت OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.configuringNginx</source>
        <translation>تهيئة Nginx</translation>
    </message>
    <message>
        <source>provision.step.configuringFirewall</source>
        <translation>تهيئة جدار الحماية</translation>
    </message>
    <message>
        <source>provision.step.startingGateway</source>
        <translation>تشغيل بوابة OpenClaw</translation>
    </message>
    <message>
        <source>provision.step.ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>provision.step.failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>status.running</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>status.configuring</source>
        <translation>قيد التهيئة</translation>
    </message>
    <message>
        <source>status.stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>status.error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>status.unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>common.cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>common.confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>common.ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>common.loading</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>common.error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>common.success</source>
        <translation>تمت العملية بنجاح</translation>
    </message>
    <message>
        <source>common.copied</source>
        <translation>تم النسخ: {url}</translation>
    </message>
    <message>
        <source>common.back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>common.close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>common.copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>common.show</source>
        <translation>إظهار</translation>
    </message>
    <message>
        <source>common.hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>language.label</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>aiConfig.keyNameHint</source>
        <translation>مثال: العمل، شخصي، الفريق</translation>
    </message>
    <message>
        <source>common.add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>common.save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>common.delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>common.tryAgain</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>common.notSaved</source>
        <translation>لم يُحفظ: {reason}</translation>
    </message>
    <message>
        <source>common.keyringLocked</source>
        <translation>سلسلة المفاتيح مقفلة</translation>
    </message>
    <message>
        <source>common.keyringFailed</source>
        <translation>أبلغت سلسلة مفاتيح النظام عن خطأ</translation>
    </message>
    <message>
        <source>common.settingsNotWritten</source>
        <translation>تعذّرت كتابة الإعدادات على القرص</translation>
    </message>
    <message>
        <source>aiConfig.title</source>
        <translation>نماذج الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>aiConfig.subtitle</source>
        <translation>النماذج اللغوية</translation>
    </message>
    <message>
        <source>aiConfig.subtitleDesc</source>
        <translation>هيّئ موفّري الذكاء الاصطناعي واختر النماذج لمثيل OpenClaw الخاص بك</translation>
    </message>
    <message>
        <source>aiConfig.defaultProvider</source>
        <translation>الموفّر الافتراضي</translation>
    </message>
    <message>
        <source>aiConfig.defaultProviderDesc</source>
        <translation>اختر موفّر الذكاء الاصطناعي الذي تريد استخدامه افتراضيًا</translation>
    </message>
    <message>
        <source>aiConfig.configured</source>
        <translation>مُهيّأ</translation>
    </message>
    <message>
        <source>aiConfig.active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>aiConfig.notConfigured</source>
        <translation>انقر لتهيئة نماذج الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>aiConfig.apiKey</source>
        <translation>مفتاح API</translation>
    </message>
    <message>
        <source>aiConfig.endpoint</source>
        <translation>عنوان URL لنقطة النهاية</translation>
    </message>
    <message>
        <source>aiConfig.model</source>
        <translation>النموذج</translation>
    </message>
    <message>
        <source>aiConfig.customModel</source>
        <translation>اسم النموذج المخصص</translation>
    </message>
    <message>
        <source>aiConfig.customModelHint</source>
        <translation>مثال: my-fine-tuned-model</translation>
    </message>
    <message>
        <source>aiConfig.setDefault</source>
        <translation>تعيين كافتراضي</translation>
    </message>
    <message>
        <source>aiConfig.clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>aiConfig.claudeDesc</source>
        <translation>استدلال وتحليل متقدمان</translation>
    </message>
    <message>
        <source>aiConfig.openaiDesc</source>
        <translation>ذكاء اصطناعي متعدد الوسائط ومتعدد الاستخدامات</translation>
    </message>
    <message>
        <source>aiConfig.geminiDesc</source>
        <translation>أحدث نموذج ذكاء اصطناعي من Google</translation>
    </message>
    <message>
        <source>aiConfig.localDesc</source>
        <translation>xAI Grok Code Fast</translation>
    </message>
    <message>
        <source>aiConfig.tapToSelect</source>
        <translation>انقر لاختيار نموذج</translation>
    </message>
    <message>
        <source>aiConfig.custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>aiConfig.selectModel</source>
        <translation>اختيار النموذج</translation>
    </message>
    <message>
        <source>aiConfig.useGlobal</source>
        <translation>استخدام الإعداد الافتراضي العام</translation>
    </message>
    <message>
        <source>aiConfig.orChoose</source>
        <translation>أو اختر لكل مثيل على حدة</translation>
    </message>
    <message>
        <source>aiConfig.configureFirst</source>
        <translation>يُرجى تهيئة موفّر ذكاء اصطناعي أولًا</translation>
    </message>
    <message>
        <source>aiConfig.apiKeys</source>
        <translation>مفاتيح API</translation>
    </message>
    <message>
        <source>aiConfig.addKey</source>
        <translation>إضافة مفتاح</translation>
    </message>
    <message>
        <source>aiConfig.keyName</source>
        <translation>اسم المفتاح</translation>
    </message>
    <message>
        <source>aiConfig.editKey</source>
        <translation>تعديل المفتاح</translation>
    </message>
    <message>
        <source>aiConfig.deleteKey</source>
        <translation>حذف المفتاح</translation>
    </message>
    <message>
        <source>aiConfig.deleteKeyConfirm</source>
        <translation>هل أنت متأكد من أنك تريد حذف «{name}»؟</translation>
    </message>
    <message>
        <source>aiConfig.default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>aiConfig.noKeysYet</source>
        <translation>لم تتم تهيئة أي مفاتيح API بعد</translation>
    </message>
    <message>
        <source>aiConfig.storeLocked</source>
        <translation>سلسلة المفاتيح مقفلة، لذا تعذّرت قراءة مفاتيح API الخاصة بك. افتح قفلها ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>aiConfig.storeUnreadable</source>
        <translation>تعذّرت قراءة مفاتيح API الخاصة بك من سلسلة مفاتيح النظام. أعد المحاولة.</translation>
    </message>
    <message>
        <source>aiConfig.selectKey</source>
        <translation>اختيار مفتاح API</translation>
    </message>
    <message>
        <source>aiConfig.applyToServer</source>
        <translation>تطبيق تهيئة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>aiConfig.syncing</source>
        <translation>جارٍ المزامنة...</translation>
    </message>
    <message>
        <source>aiConfig.syncSuccess</source>
        <translation>تم تطبيق تهيئة الذكاء الاصطناعي على الخادم! جارٍ إعادة تشغيل البوابة...</translation>
    </message>
    <message>
        <source>aiConfig.syncFailed</source>
        <translation>تعذّرت مزامنة تهيئة الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>aiConfig.modelNotTaken</source>
        <translation>«{name}» يعمل لكنه لم يقبل النموذج الجديد. تم الاحتفاظ باختيارك؛ أرسله مرة أخرى عندما يستجيب الـ claw.</translation>
    </message>
    <message>
        <source>chat.greeting</source>
        <translation>كيف يمكنني مساعدتك
اليوم؟</translation>
    </message>
    <message>
        <source>chat.greetingSubtitle</source>
        <translation>ابدأ محادثة مع مساعد الذكاء الاصطناعي الخاص بك</translation>
    </message>
    <message>
        <source>chat.inputHint</source>
        <translation>اكتب رسالة...</translation>
    </message>
    <message>
        <source>chat.newSession</source>
        <translation>جلسة جديدة</translation>
    </message>
    <message>
        <source>chat.chat</source>
        <translation>الدردشة</translation>
    </message>
    <message>
        <source>chat.nativeChat</source>
        <translation>الدردشة الأصلية</translation>
    </message>
    <message>
        <source>chat.nativeChatDesc</source>
        <translation>تجربة دردشة أصلية وسريعة</translation>
    </message>
    <message>
        <source>chat.webView</source>
        <translation>واجهة التحكم عبر الويب</translation>
    </message>
    <message>
        <source>chat.webViewDesc</source>
        <translation>لوحة تحكم OpenClaw الكاملة في المتصفح</translation>
    </message>
    <message>
        <source>cloudStorage.title</source>
        <translation>التخزين السحابي</translation>
    </message>
    <message>
        <source>cloudStorage.subtitle</source>
        <translation>تخزين الدردشات والوسائط</translation>
    </message>
    <message>
        <source>cloudStorage.subtitleDesc</source>
        <translation>هيّئ التخزين السحابي لنسخ سجل الدردشة والصور والملفات والوسائط الأخرى احتياطيًا</translation>
    </message>
    <message>
        <source>cloudStorage.addRemote</source>
        <translation>إضافة وحدة تخزين بعيدة</translation>
    </message>
    <message>
        <source>cloudStorage.editRemote</source>
        <translation>تعديل وحدة التخزين البعيدة</translation>
    </message>
    <message>
        <source>cloudStorage.deleteRemote</source>
        <translation>حذف وحدة التخزين البعيدة</translation>
    </message>
    <message>
        <source>cloudStorage.deleteConfirm</source>
        <translation>هل أنت متأكد من أنك تريد حذف «{name}»؟ لا يمكن التراجع عن هذا الإجراء.</translation>
    </message>
    <message>
        <source>cloudStorage.remoteName</source>
        <translation>اسم وحدة التخزين البعيدة</translation>
    </message>
    <message>
        <source>cloudStorage.selectProvider</source>
        <translation>اختيار الموفّر</translation>
    </message>
    <message>
        <source>cloudStorage.configured</source>
        <translation>وحدة (وحدات) تخزين بعيدة مُهيّأة</translation>
    </message>
    <message>
        <source>cloudStorage.notConfigured</source>
        <translation>النسخ الاحتياطي لسجل الدردشة والوسائط</translation>
    </message>
    <message>
        <source>cloudStorage.notOnServer</source>
        <translation>ليست على الخادم بعد</translation>
    </message>
    <message>
        <source>cloudStorage.sendAgain</source>
        <translation>إعادة الإرسال</translation>
    </message>
    <message>
        <source>cloudStorage.sending</source>
        <translation>جارٍ الإرسال...</translation>
    </message>
    <message>
        <source>cloudStorage.notSent</source>
        <translation>حُفظ {name} على هذا الحاسوب ولكن ليس على الخادم: {reason}</translation>
    </message>
    <message>
        <source>cloudStorage.sent</source>
        <translation>أصبح {name} على الخادم الآن</translation>
    </message>
    <message>
        <source>cloudStorage.serverUnreachable</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>cloudStorage.serverSignInRefused</source>
        <translation>لم يقبل الخادم تسجيل دخولك</translation>
    </message>
    <message>
        <source>cloudStorage.notSignedIn</source>
        <translation>لم تسجّل الدخول</translation>
    </message>
    <message>
        <source>cloudStorage.serverFailed</source>
        <translation>واجه الخادم مشكلة، HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.serverRefused</source>
        <translation>رفض الخادم الطلب، HTTP {status}</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotes</source>
        <translation>لا توجد وحدات تخزين بعيدة مُهيّأة</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesDesc</source>
        <translation>أضف وحدة تخزين سحابي بعيدة لنسخ سجل الدردشة والصور والملفات والوسائط الأخرى احتياطيًا بشكل تلقائي</translation>
    </message>
    <message>
        <source>cloudStorage.storeLocked</source>
        <translation>سلسلة المفاتيح مقفلة، لذا تعذّرت قراءة وحدات التخزين البعيدة الخاصة بك. افتح قفلها ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>cloudStorage.storeUnreadable</source>
        <translation>تعذّرت قراءة وحدات التخزين البعيدة الخاصة بك من سلسلة مفاتيح النظام. أعد المحاولة.</translation>
    </message>
    <message>
        <source>cloudStorage.active</source>
        <translation>نشطة</translation>
    </message>
    <message>
        <source>cloudStorage.setActive</source>
        <translation>تعيين كوحدة نشطة</translation>
    </message>
    <message>
        <source>cloudStorage.autoSync</source>
        <translation>مزامنة تلقائية</translation>
    </message>
    <message>
        <source>cloudStorage.optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>cloudStorage.syncNow</source>
        <translation>مزامنة الآن</translation>
    </message>
    <message>
        <source>cloudStorage.syncAgain</source>
        <translation>إعادة المزامنة</translation>
    </message>
    <message>
        <source>cloudStorage.syncing</source>
        <translation>جارٍ المزامنة...</translation>
    </message>
    <message>
        <source>cloudStorage.syncSuccess</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح</translation>
    </message>
    <message>
        <source>cloudStorage.syncFailed</source>
        <translation>فشل النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>cloudStorage.backupNotStarted</source>
        <translation>لم يبدأ الخادم النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>cloudStorage.backupNoReason</source>
        <translation>لم يذكر الخادم أي سبب</translation>
    </message>
    <message>
        <source>cloudStorage.backupTimedOut</source>
        <translation>لم يكتمل في الوقت المحدد</translation>
    </message>
    <message>
        <source>cloudStorage.replyUnreadable</source>
        <translation>تعذّرت قراءة رد الخادم</translation>
    </message>
    <message>
        <source>cloudStorage.remoteNotOnServer</source>
        <translation>وحدة التخزين البعيدة هذه ليست على الخادم بعد ({reason})</translation>
    </message>
    <message>
        <source>cloudStorage.syncInProgress</source>
        <translation>جارٍ مزامنة النسخة الاحتياطية... قد يستغرق ذلك بضع دقائق.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentStorage</source>
        <translation>التخزين السحابي</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMount</source>
        <translation>التخزين الدائم</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountDesc</source>
        <translation>ركّب التخزين السحابي مباشرةً على مثيلك. يظل سجل الدردشة محفوظًا بعد عمليات إعادة التشغيل والترحيل.</translation>
    </message>
    <message>
        <source>cloudStorage.persistentMountInfo</source>
        <translation>يستخدم تركيب rclone FUSE مع ذاكرة VFS المؤقتة. تُخزَّن عمليات الكتابة مؤقتًا على الجهاز المحلي ثم تُزامَن مع التخزين السحابي بشكل غير متزامن.</translation>
    </message>
    <message>
        <source>cloudStorage.mountNow</source>
        <translation>تركيب التخزين</translation>
    </message>
    <message>
        <source>cloudStorage.mount</source>
        <translation>تركيب</translation>
    </message>
    <message>
        <source>cloudStorage.mounting</source>
        <translation>جارٍ التركيب...</translation>
    </message>
    <message>
        <source>cloudStorage.unmount</source>
        <translation>إلغاء التركيب</translation>
    </message>
    <message>
        <source>cloudStorage.unmounting</source>
        <translation>جارٍ إلغاء التركيب...</translation>
    </message>
    <message>
        <source>cloudStorage.mountSuccess</source>
        <translation>تم تركيب التخزين السحابي بنجاح</translation>
    </message>
    <message>
        <source>cloudStorage.mountFailed</source>
        <translation>فشل التركيب</translation>
    </message>
    <message>
        <source>cloudStorage.mountNotConfirmed</source>
        <translation>لم يؤكد الخادم التركيب</translation>
    </message>
    <message>
        <source>cloudStorage.unmountSuccess</source>
        <translation>تم إلغاء تركيب التخزين السحابي</translation>
    </message>
    <message>
        <source>cloudStorage.unmountFailed</source>
        <translation>فشل إلغاء التركيب</translation>
    </message>
    <message>
        <source>cloudStorage.unmountTitle</source>
        <translation>إلغاء تركيب التخزين</translation>
    </message>
    <message>
        <source>cloudStorage.unmountConfirm</source>
        <translation>هل أنت متأكد من أنك تريد إلغاء تركيب التخزين السحابي؟ ستبقى بياناتك في السحابة، لكن لن يكون بالإمكان الوصول إليها من هذا المثيل.</translation>
    </message>
    <message>
        <source>cloudStorage.mounted</source>
        <translation>مُركَّب</translation>
    </message>
    <message>
        <source>cloudStorage.notMounted</source>
        <translation>غير مُركَّب</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusMounted</source>
        <translation>مُركَّب</translation>
    </message>
    <message>
        <source>cloudStorage.mountStatusNotMounted</source>
        <translation>غير مُركَّب</translation>
    </message>
    <message>
        <source>cloudStorage.selectMountRemote</source>
        <translation>اختر التخزين المراد تركيبه</translation>
    </message>
    <message>
        <source>cloudStorage.noRemotesConfigured</source>
        <translation>لم تتم تهيئة أي تخزين سحابي. يُرجى إضافة وحدة تخزين بعيدة أولًا.</translation>
    </message>
    <message>
        <source>cloudStorage.configure</source>
        <translation>تهيئة</translation>
    </message>
</context>
</TS>
